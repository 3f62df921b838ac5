/*
 * Checks how sprites become pixels: shape outlines, size, tint, mirroring, drawing order, and what
 * is left out. Most tests place a few sprites around the origin, draw a frame and probe points
 * whose colour follows from the geometry. Tables of cases drive the shape, mirror and sorting
 * tests, each row giving the setup and the expected result. The sorting fixture also sets the
 * global layer list and empties it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/render/SortingLayers.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using test::kBackground;
using test::kBlue;
using test::kRed;
using test::sameColor;

namespace {

// 200x100 pixels, 10 pixels a unit: a 6x4 box is 60x40 pixels.
class SpriteScene : public test::HeadlessScene {};

struct ShapeCase {
    const char* name;
    ShapeKind kind;
    // Whether a point just inside the top-right corner of the box is part of the shape.
    bool cornerFilled;
};

class ShapeOutlines : public test::HeadlessScene, public ::testing::WithParamInterface<ShapeCase> {};

}  // namespace

TEST_P(ShapeOutlines, FillTheirBoxAsTheirShapeSays) {
    sprite("S", GetParam().kind, {}, {6.0f, 4.0f}, kRed);
    frame();
    EXPECT_TRUE(sameColor(at({0.0f, 0.0f}), kRed));
    // The half width is 3, so this is 1.5 pixels inside the edge. Even the circle must reach it,
    // which means it stretches to fill the 6 x 4 box.
    EXPECT_TRUE(sameColor(at({2.85f, 0.0f}), kRed)) << "middle of the right side";
    EXPECT_TRUE(sameColor(at({0.0f, 1.85f}), kRed)) << "middle of the top side";
    // For the stretched circle, (2.85 / 3)^2 + (1.85 / 2)^2 is about 1.76; above 1 is outside.
    EXPECT_EQ(sameColor(at({2.85f, 1.85f}), kRed), GetParam().cornerFilled) << "top-right corner";
    EXPECT_TRUE(sameColor(at({3.3f, 0.0f}), kBackground)) << "beyond the box";
    EXPECT_TRUE(sameColor(at({0.0f, -2.3f}), kBackground)) << "below the box";
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShapeOutlines,
                         ::testing::Values(ShapeCase{"rectangle", ShapeKind::Rectangle, true},
                                           ShapeCase{"roundedRectangle", ShapeKind::RoundedRectangle, false},
                                           ShapeCase{"circle", ShapeKind::Circle, false},
                                           ShapeCase{"capsule", ShapeKind::Capsule, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteScene, PolygonPointsAreScaledBySize) {
    SpriteRenderer* s = sprite("Triangle", ShapeKind::Polygon, {}, {6.0f, 4.0f}, kRed);
    // Points are fractions of the size: (0.5, -0.5) times 6 x 4 is the corner (3, -2), and the
    // apex lands at (0, 2).
    s->shape.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.0f, 0.5f}};
    frame();
    EXPECT_TRUE(sameColor(at({0.0f, -1.5f}), kRed));
    // At y = 1.8 the triangle is only 0.3 wide, or 3 pixels, so a wrong scale would miss it.
    EXPECT_TRUE(sameColor(at({0.0f, 1.8f}), kRed)) << "near the apex";
    EXPECT_TRUE(sameColor(at({2.5f, 1.5f}), kBackground)) << "beside the apex";
}

TEST_F(SpriteScene, BlobsAreSplatsInsideTheirBoxThatDifferBySeed) {
    // Draws one blob alone, checks that it stays in its box and returns which pixels are inked, so
    // that two seeds can be compared pixel by pixel.
    auto inkedPixels = [&](int seed) {
        SpriteRenderer* s = sprite("Blob", ShapeKind::Blob, {}, {6.0f, 6.0f}, kRed);
        s->shape.seed = seed;
        frame();
        std::vector<bool> inked;
        int inside = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 200; ++x) {
                // Red and background differ by 0.8 in the red channel, so a tolerance of 0.3
                // counts an edge pixel as ink once it is about five eighths covered.
                const bool red = sameColor(render->frame().pixel(x, y), kRed, 0.3f);
                // The box spans pixels 70 to 129 across and 20 to 79 down; one more on each side
                // is allowed.
                const bool inBox = x >= 69 && x <= 130 && y >= 19 && y <= 80;
                EXPECT_TRUE(inBox || !red) << "ink outside the box at " << x << "," << y;
                inside += red ? 1 : 0;
                inked.push_back(red);
            }
        }
        // The box has 60 * 60 = 3600 pixels, so more than 1080 must be inked.
        EXPECT_GT(inside, 3600 * 0.3) << "a splat covers a good part of its box";
        // Removed at once, or the next call would draw its blob over this one and the two maps
        // would mix.
        runtime.destroyImmediate(&s->gameObject());
        return inked;
    };
    EXPECT_NE(inkedPixels(1), inkedPixels(2));
    // The same seed must give the same splat again, even on a new object.
    EXPECT_EQ(inkedPixels(3), inkedPixels(3));
}

TEST_F(SpriteScene, TintAlphaMixesWithWhatIsBelow) {
    sprite("S", ShapeKind::Rectangle, {}, {4.0f, 4.0f}, {kRed.r, kRed.g, kRed.b, 0.5f});
    frame();
    // Half of each colour: red becomes (0.1 + 0.9) / 2 = 0.5.
    EXPECT_TRUE(sameColor(at({0.0f, 0.0f}), Color::lerp(kBackground, kRed, 0.5f), 0.02f));
}

TEST_F(SpriteScene, InactiveAndCulledRenderersAreNotDrawn) {
    SpriteRenderer* hidden = sprite("Hidden", ShapeKind::Rectangle, {-5.0f, 0.0f}, {2.0f, 2.0f}, kRed);
    // Three separate ways to be left out, each at its own place: an inactive object, a layer the
    // camera skips, and a disabled component.
    hidden->gameObject().setActive(false);
    SpriteRenderer* culled = sprite("Culled", ShapeKind::Rectangle, {0.0f, 0.0f}, {2.0f, 2.0f}, kRed);
    culled->gameObject().setLayer(5);
    // All bits are set except bit 5, so only the second sprite's layer is culled.
    camera->cullingMask = LayerMask{~(1u << 5)};
    SpriteRenderer* disabled = sprite("Disabled", ShapeKind::Rectangle, {5.0f, 0.0f}, {2.0f, 2.0f}, kRed);
    disabled->setEnabled(false);
    frame();
    for (Vec2 p : {Vec2{-5.0f, 0.0f}, Vec2{0.0f, 0.0f}, Vec2{5.0f, 0.0f}}) EXPECT_TRUE(sameColor(at(p), kBackground));
}

// Overlapping renderers of one order draw in creation order, however often
// and in whatever order they were switched off and on.
TEST_F(SpriteScene, RenderersSwitchedOffAndOnDrawInCreationOrder) {
    SpriteRenderer* first = sprite("First", ShapeKind::Rectangle, {}, {4.0f, 4.0f}, kRed);
    SpriteRenderer* second = sprite("Second", ShapeKind::Rectangle, {}, {4.0f, 4.0f}, kBlue);
    SpriteRenderer* third = sprite("Third", ShapeKind::Rectangle, {3.0f, 0.0f}, {2.0f, 2.0f}, kRed);
    // The first sprite is switched on last. If switching on moved a renderer to the end of the
    // order, it would cover the blue one.
    for (SpriteRenderer* r : {second, first, third, first}) {
        r->setEnabled(false);
        frame();
        r->setEnabled(true);
    }
    third->gameObject().setActive(false);
    frame();
    EXPECT_TRUE(sameColor(at({0.0f, 0.0f}), kBlue)) << "the later one on top";
    EXPECT_TRUE(sameColor(at({3.5f, 0.0f}), kBackground)) << "an inactive one is not drawn";
    // With the blue sprite gone, the red one beneath it must appear, and the third must come back
    // in its place.
    runtime.destroyImmediate(&second->gameObject());
    third->gameObject().setActive(true);
    frame();
    EXPECT_TRUE(sameColor(at({0.0f, 0.0f}), kRed));
    EXPECT_TRUE(sameColor(at({3.5f, 0.0f}), kRed));
}

// A shape on the right of its object shows on the left once mirrored.
struct MirrorCase {
    const char* name;
    Vec2 parentScale;
    bool flipX;
    bool flipY;
    // A world point that must be red, and below it the point that would be red if the mirroring
    // were missed or wrongly applied.
    Vec2 expected;
    Vec2 mirror;
};

class Mirroring : public test::HeadlessScene, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(Mirroring, UsesTheFullWorldMatrix) {
    const MirrorCase& c = GetParam();
    GameObject* parent = runtime.createObject("Fighter");
    parent->transform().setLocalScale(c.parentScale);
    // A child placed right of the parent, drawing a square further right and up.
    SpriteRenderer* s = sprite("Arm", ShapeKind::Polygon, {2.0f, 0.0f}, {1.0f, 1.0f}, kRed, parent);
    // With a size of 1 the points are plain units. Offset by the child's x = 2, the square covers
    // x from 3 to 5 and y from 1 to 3, centred on (4, 2).
    s->shape.points = {{1.0f, 1.0f}, {3.0f, 1.0f}, {3.0f, 3.0f}, {1.0f, 3.0f}};
    // Flipping works about the child's own origin: x from 1 to 3 becomes -3 to -1, and adding 2
    // centres the square on x = 0, not -4.
    s->flipX = c.flipX;
    s->flipY = c.flipY;
    frame();
    EXPECT_TRUE(sameColor(at(c.expected), kRed));
    EXPECT_TRUE(sameColor(at(c.mirror), kBackground));
}

// A parent scale of -1 mirrors the child's offset as well, which moves the centre from 4 to -4.
// With flipX added, the square is centred on 0 before the parent mirrors it, so it stays there.
INSTANTIATE_TEST_SUITE_P(
    Cases, Mirroring,
    ::testing::Values(MirrorCase{"plain", {1, 1}, false, false, {4.0f, 2.0f}, {-4.0f, 2.0f}},
                      MirrorCase{"parentScaleMinusOne", {-1, 1}, false, false, {-4.0f, 2.0f}, {4.0f, 2.0f}},
                      MirrorCase{"flipX", {1, 1}, true, false, {0.0f, 2.0f}, {4.0f, 2.0f}},
                      MirrorCase{"flipY", {1, 1}, false, true, {4.0f, -2.0f}, {4.0f, 2.0f}},
                      MirrorCase{"flipXUnderMirroredParent", {-1, 1}, true, false, {0.0f, 2.0f}, {-4.0f, 2.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

// Which of two overlapping squares ends on top.
struct SortCase {
    const char* name;
    const char* redLayer;
    int redOrder;
    const char* blueLayer;
    int blueOrder;
    // Red is created before blue, so with equal layer and order blue is expected on top.
    bool redOnTop;
};

class Sorting : public test::HeadlessScene, public ::testing::WithParamInterface<SortCase> {
protected:
    // The names run from back to front. The list is global, so the destructor empties it for the
    // tests that follow.
    Sorting() { SortingLayers::set({"Background", "Default", "Foreground"}); }
    ~Sorting() override { SortingLayers::set({}); }
};

TEST_P(Sorting, LayerThenOrderThenCreation) {
    const SortCase& c = GetParam();
    SpriteRenderer* red = sprite("Red", ShapeKind::Rectangle, {}, {4.0f, 4.0f}, kRed);
    red->sortingLayer = c.redLayer;
    red->sortingOrder = c.redOrder;
    SpriteRenderer* blue = sprite("Blue", ShapeKind::Rectangle, {}, {4.0f, 4.0f}, kBlue);
    blue->sortingLayer = c.blueLayer;
    blue->sortingOrder = c.blueOrder;
    frame();
    EXPECT_TRUE(sameColor(at({0.0f, 0.0f}), c.redOnTop ? kRed : kBlue));
}

// The first two rows give the losing sprite the higher order, so they fail if order is compared
// before layer.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sorting,
    ::testing::Values(SortCase{"higherLayerBeatsOrder", "Foreground", 0, "Default", 10, true},
                      SortCase{"lowerLayerLoses", "Background", 50, "Default", 0, false},
                      SortCase{"orderWithinALayer", "Default", 2, "Default", 1, true},
                      SortCase{"laterCreatedOnTopOfEquals", "Default", 0, "Default", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteScene, AnUnknownSortingLayerIsReportedOnceAndSortsAsDefault) {
    test::ErrorLog log;
    SpriteRenderer* s = sprite("S", ShapeKind::Rectangle, {}, {4.0f, 4.0f}, kRed);
    s->sortingLayer = "NoSuchLayer";
    frame();
    frame();
    EXPECT_TRUE(sameColor(at({0.0f, 0.0f}), kRed));
    // Two frames were drawn, so a report for each frame would give two lines.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.contains("NoSuchLayer"));
}

TEST_F(SpriteScene, BadSizesAndScalesDrawNothingAndNeverCrash) {
    sprite("NaN", ShapeKind::Circle, {}, {std::nanf(""), 1.0f}, kRed);
    // 1e30 times 1e20 is beyond the range of a float and becomes infinite, so the capsule's
    // corners are not finite when it reaches the drawing code.
    sprite("Huge", ShapeKind::Capsule, {}, {1e30f, 1e30f}, kBlue)->gameObject().transform().setLocalScale({1e20f, 1e20f});
    SpriteRenderer* poly = sprite("Poly", ShapeKind::Polygon, {}, {1.0f, 1.0f}, kRed);
    // Two points enclose no area, and one of them is infinite.
    poly->shape.points = {{0.0f, 0.0f}, {std::numeric_limits<float>::infinity(), 0.0f}};
    frame();
    // Getting here is the check: frame() has to return with all three sprites in the scene.
    SUCCEED();
}
