/*
 * Checks which parts of a sprite show inside or outside sprite masks, and that masks follow
 * changes to their objects from one frame to the next. Most tests use a red bar across the view
 * and a mask on its left half, then probe one point on each side. The last test compares whole
 * frames bit by bit, to show that a mask reused under a moved camera gives the same picture as a
 * new one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/SpriteMask.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using test::kBackground;
using test::kBlue;
using test::kRed;
using test::sameColor;

namespace {

// A wide red splat crossing a masked wall on the left half of the view.
class Masks : public test::HeadlessScene {
protected:
    SpriteRenderer* splat(MaskInteraction interaction) {
        // The bar spans x from -8 to 8 and y from -1 to 1, so both usual probes, (-4, 0) and (4,
        // 0), lie on it.
        SpriteRenderer* s = sprite("Splat", ShapeKind::Rectangle, {}, {16.0f, 2.0f}, kRed);
        s->maskInteraction = interaction;
        return s;
    }
    GameObject* addWallMask(Vec2 at = {-4.0f, 0.0f}) {
        GameObject* wall = runtime.createObject("Wall");
        wall->transform().setLocalPosition(at);
        auto* mask = wall->addComponent<SpriteMask>();
        // At the default position the mask covers x from -8 to 0 and y from -4 to 4.
        mask->size = {8.0f, 8.0f};
        return wall;
    }
    std::vector<uint32_t> pixels() const {
        const Framebuffer& f = render->frame();
        return {f.data(), f.data() + f.pixelCount()};
    }
};

}  // namespace

TEST_F(Masks, InsideShowsOnlyWhereAMaskIs) {
    addWallMask();
    splat(MaskInteraction::VisibleInsideMask);
    frame();
    EXPECT_TRUE(sameColor(at({-4.0f, 0.0f}), kRed));
    EXPECT_TRUE(sameColor(at({4.0f, 0.0f}), kBackground));
    // Inside the mask but above the bar, so only a mask that drew itself would colour it.
    EXPECT_TRUE(sameColor(at({-4.0f, 3.0f}), kBackground)) << "the mask itself is invisible";
}

TEST_F(Masks, OutsideShowsOnlyWhereNoMaskIs) {
    addWallMask();
    splat(MaskInteraction::VisibleOutsideMask);
    frame();
    EXPECT_TRUE(sameColor(at({-4.0f, 0.0f}), kBackground));
    EXPECT_TRUE(sameColor(at({4.0f, 0.0f}), kRed));
}

TEST_F(Masks, WithoutMasksInsideHidesAndOutsideShows) {
    splat(MaskInteraction::VisibleInsideMask);
    // The blue bar lies at y from 2.5 to 3.5, clear of the red one, so each rule is probed on its
    // own.
    SpriteRenderer* plain = sprite("Outside", ShapeKind::Rectangle, {0.0f, 3.0f}, {4.0f, 1.0f}, kBlue);
    plain->maskInteraction = MaskInteraction::VisibleOutsideMask;
    frame();
    EXPECT_TRUE(sameColor(at({-4.0f, 0.0f}), kBackground));
    EXPECT_TRUE(sameColor(at({0.0f, 3.0f}), kBlue));
}

TEST_F(Masks, SpritesWithoutInteractionIgnoreMasks) {
    addWallMask();
    splat(MaskInteraction::None);
    frame();
    EXPECT_TRUE(sameColor(at({-4.0f, 0.0f}), kRed));
    EXPECT_TRUE(sameColor(at({4.0f, 0.0f}), kRed));
}

TEST_F(Masks, EachFrameShowsTheMasksAsTheyAreNow) {
    addWallMask();
    GameObject* wall = runtime.find("Wall");
    splat(MaskInteraction::VisibleInsideMask);
    frame();
    // Stops here on failure, as the later checks only mean something if the mask worked to begin
    // with.
    ASSERT_TRUE(sameColor(at({-4.0f, 0.0f}), kRed));
    wall->transform().setLocalPosition({4.0f, 0.0f});
    frame();
    EXPECT_TRUE(sameColor(at({4.0f, 0.0f}), kRed)) << "the window moved with its mask";
    EXPECT_TRUE(sameColor(at({-4.0f, 0.0f}), kBackground));
    wall->getComponent<SpriteMask>()->size = {2.0f, 8.0f};
    frame();
    // The mask is now 2 wide around x = 4 and covers 3 to 5, which leaves out x = 2.
    EXPECT_TRUE(sameColor(at({2.0f, 0.0f}), kBackground)) << "and shrank with it";
    EXPECT_TRUE(sameColor(at({4.0f, 0.0f}), kRed));
    wall->setActive(false);
    frame();
    // With its only mask inactive, the bar has nothing to show inside of.
    EXPECT_TRUE(sameColor(at({4.0f, 0.0f}), kBackground)) << "and went with it";
}

// A shaking camera moves the masks by whole pixels (the view is drawn on
// whole pixels) and the mask is read moved, from the margin kept around
// the frame: the frame is the one a mask rasterised afresh gives.
TEST_F(Masks, AMovedCameraMasksAsAMaskRasterisedAfreshDoes) {
    struct Move {
        const char* what;
        Vec2 camera;  // 10 pixels a unit
    };
    // In pixels the moves are 2 and 3, then 0.3 and 0.2, then 3.6 and 4.7, and last 75 sideways.
    const Move moves[] = {
        {"by whole pixels", {0.2f, -0.3f}},
        {"by a fraction of a pixel", {0.03f, 0.02f}},
        {"by a fraction more than whole pixels", {-0.36f, 0.47f}},
        {"by more than the kept margin", {7.5f, 0.0f}},
    };
    for (const Move& move : moves) {
        runtime.destroyAll();
        camera = runtime.createObject("Camera")->addComponent<Camera>();
        camera->backgroundColor = kBackground;
        addWallMask({-9.0f, 1.0f});  // across the left edge
        splat(MaskInteraction::VisibleInsideMask);
        // Several frames with a still camera come first, so that the move meets a mask already in
        // use.
        for (int i = 0; i < 3; ++i) frame();
        camera->transform().setLocalPosition(move.camera);
        frame();
        const std::vector<uint32_t> moved = pixels();
        // One more mask for a frame, then without it: the mask is rasterised anew.
        GameObject* extra = addWallMask({0.0f, 40.0f});
        // The extra mask covers y from 36 to 44, far above the view. It changes the set of masks
        // without changing what should be seen.
        frame();
        extra->setActive(false);
        frame();
        // Exact equality is required: an error of a single step in one edge pixel fails.
        EXPECT_TRUE(moved == pixels()) << move.what;
    }
}
