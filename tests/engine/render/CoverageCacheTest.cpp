/*
 * Checks that keeping a still sprite's coverage between frames never shows in the picture. The
 * tests let a sprite rest for some frames, change it or move the camera, and compare the next
 * frame with one drawn by drawnAfresh, which uses a new sprite with the same looks. They then hold
 * still again and expect the same pixels. Comparisons are exact, and each case starts from an
 * emptied scene.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

// A sprite that lies still long enough for its coverage to be replayed.
class CoverageCaching : public test::HeadlessScene {
protected:
    // Copies the frame, since the renderer's own buffer is drawn over by the next one.
    std::vector<uint32_t> pixels() const {
        const Framebuffer& f = render->frame();
        return {f.data(), f.data() + f.pixelCount()};
    }
    // Turned, off centre and partly see-through, so a mistake in position, angle or blending
    // changes pixels.
    SpriteRenderer* splat() {
        SpriteRenderer* s = sprite("Splat", ShapeKind::Blob, {1.3f, -0.7f}, {3.0f, 2.0f}, {0.9f, 0.3f, 0.2f, 0.8f});
        s->shape.seed = 3;
        s->transform().setLocalRotation(25.0f);
        return s;
    }
    // The same sprite made afresh, as drawn by a renderer that has no
    // coverage kept yet.
    std::vector<uint32_t> drawnAfresh(SpriteRenderer& still) {
        // Only these looks are carried over; a test that changes another field, such as flipX,
        // must copy it here too.
        SpriteRenderer* fresh = sprite("Fresh", ShapeKind::Blob, still.transform().localPosition(), still.size, still.color);
        fresh->shape = still.shape;
        fresh->transform().setLocalRotation(still.transform().localRotation());
        fresh->transform().setLocalScale(still.transform().localScale());
        // Both sprites lie in the same place and may be see-through, so drawing both would blend
        // the colour twice. The old one stays inactive afterwards, so this call comes last in a
        // case.
        still.gameObject().setActive(false);
        frame();
        return pixels();
    }
};

struct Change {
    const char* what;
    std::function<void(SpriteRenderer&)> apply;
};

}  // namespace

TEST_F(CoverageCaching, AStillSpriteDrawsTheSameFrameAfterFrame) {
    splat();
    frame();
    const std::vector<uint32_t> first = pixels();
    // Later frames may replay kept coverage, and each must equal the first, which had none to
    // replay. The message counts from 1, so i = 0 is frame 2.
    for (int i = 0; i < 3; ++i) {
        frame();
        ASSERT_TRUE(pixels() == first) << "frame " << i + 2;
    }
}

TEST_F(CoverageCaching, AChangeShowsOnTheFrameItHappens) {
    const Change changes[] = {
        {"moved", [](SpriteRenderer& s) { s.transform().setLocalPosition({-2.0f, 1.0f}); }},
        {"turned", [](SpriteRenderer& s) { s.transform().setLocalRotation(80.0f); }},
        {"scaled", [](SpriteRenderer& s) { s.transform().setLocalScale({0.5f, 1.5f}); }},
        {"resized", [](SpriteRenderer& s) { s.size = {1.0f, 4.0f}; }},
        {"reseeded", [](SpriteRenderer& s) { s.shape.seed = 4; }},
        {"reshaped", [](SpriteRenderer& s) { s.shape.kind = ShapeKind::Circle; }},
        {"recoloured", [](SpriteRenderer& s) { s.color = test::kBlue; }},
    };
    for (const Change& change : changes) {
        // This destroys the camera as well, so the fixture's pointer must be set anew before the
        // next frame.
        runtime.destroyAll();
        camera = runtime.createObject("Camera")->addComponent<Camera>();
        camera->backgroundColor = test::kBackground;
        SpriteRenderer* still = splat();
        // Rests the sprite first, so that the change meets coverage already kept.
        for (int i = 0; i < 3; ++i) frame();
        change.apply(*still);
        frame();
        // The frame right after the change is the one that would show stale coverage.
        const std::vector<uint32_t> changed = pixels();
        frame();
        frame();
        EXPECT_TRUE(pixels() == changed) << change.what << ", then still again";
        EXPECT_TRUE(changed == drawnAfresh(*still)) << change.what;
    }
}

// A shaking camera moves still shapes by whole pixels (the view is drawn on
// whole pixels) and their kept coverage is replayed moved; what a move
// brings in from beyond the kept margin around the frame is drawn afresh.
TEST_F(CoverageCaching, AMovedCameraDrawsWhatAFreshRendererDraws) {
    // At 10 pixels a unit, a move of (0.2, -0.3) is 2 and 3 whole pixels, while (0.03, 0.02) is
    // less than half a pixel each way.
    struct Move {
        const char* what;
        Vec2 from, to;  // the camera, 10 pixels a unit
    };
    const Move moves[] = {
        {"by whole pixels", {}, {0.2f, -0.3f}},
        {"by a fraction of a pixel", {}, {0.03f, 0.02f}},
        {"by a fraction more than whole pixels", {}, {-0.36f, 0.47f}},
        {"until the splat crosses the right edge", {}, {-8.0f, 0.0f}},
        {"until the splat crosses the top edge", {}, {0.0f, -5.0f}},
        {"from across the right edge back inside", {-8.0f, 0.0f}, {}},
        {"by more than the kept margin", {}, {7.5f, 6.8f}},
    };
    // The splat, and a backdrop wider and taller than the frame.
    const std::function<SpriteRenderer*()> shapes[] = {
        [&] { return splat(); },
        [&] { return sprite("Backdrop", ShapeKind::Rectangle, {0.5f, 0.2f}, {30.0f, 14.0f}, test::kBlue); },
    };
    // The shapes are functions because each case empties the scene and needs a new sprite.
    for (const auto& shape : shapes) {
        for (const Move& move : moves) {
            runtime.destroyAll();
            camera = runtime.createObject("Camera")->addComponent<Camera>();
            camera->backgroundColor = test::kBackground;
            // Set before the resting frames, so that coverage is kept from the starting view.
            camera->transform().setLocalPosition(move.from);
            SpriteRenderer* still = shape();
            for (int i = 0; i < 3; ++i) frame();
            // Only the camera moves. At -8 the splat, at x 1.3, ends up 9.3 units right of the
            // view's centre.
            camera->transform().setLocalPosition(move.to);
            frame();
            const std::vector<uint32_t> moved = pixels();
            frame();
            EXPECT_TRUE(pixels() == moved) << still->gameObject().name() << " " << move.what << ", then still again";
            // The camera is still at the end of its move here, so both pictures share one view.
            EXPECT_TRUE(moved == drawnAfresh(*still)) << still->gameObject().name() << " " << move.what;
        }
    }
}
