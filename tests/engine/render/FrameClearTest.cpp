/*
 * Checks that a frame shows the background colour wherever its own drawing leaves it uncovered.
 * Each case rebuilds the scene, draws one frame under an opaque green sky, switches that sky off,
 * adds its own sprites and draws again. One pixel of the second frame is then compared, so green
 * left over from the first frame fails the case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/SpriteMask.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using test::kBackground;
using test::kBlue;
using test::sameColor;

namespace {

// The view is 20 x 10 world units; a sky of 40 x 20 covers all of it.
constexpr Vec2 kSkySize{40.0f, 20.0f};
constexpr Color kGreen{0.1f, 0.8f, 0.2f, 1.0f};

class FrameClear : public test::HeadlessScene {
protected:
    // A frame under an opaque green sky, then the sky gone: pixels it left
    // must not show through wherever the next frame's drawing leaves the
    // background.
    void afterAStaleFrame() {
        SpriteRenderer* stale = sprite("Stale", ShapeKind::Rectangle, {}, kSkySize, kGreen);
        frame();
        stale->gameObject().setActive(false);
    }
};

struct Case {
    const char* what;
    std::function<void()> draw;
    Vec2 probe;
    Color expected;
};

}  // namespace

TEST_F(FrameClear, TheBackgroundShowsWhereverTheFrameIsNotCoveredOpaquely) {
    const Case cases[] = {
        {"nothing drawn", [] {}, {0, 0}, kBackground},
        {"an opaque sky", [this] { sprite("Sky", ShapeKind::Rectangle, {}, kSkySize, kBlue); },
         {-9.9f, 4.9f}, kBlue},
        {"a translucent sky",
         [this] {
             // Half blue over the 0.1 background gives a green channel of 0.15. Over leftover
             // green sky it would be 0.5, far outside the 0.02 tolerance.
             sprite("Sky", ShapeKind::Rectangle, {}, kSkySize, {kBlue.r, kBlue.g, kBlue.b, 0.5f});
         },
         {0, 0}, Color::lerp(kBackground, kBlue, 0.5f)},
        {"a turned sky short of a corner",
         [this] {
             // Unturned, 22 x 11 would cover the 20 x 10 view. Seen in the axes of the turned sky,
             // the probe lies near (-8.9, 6.5), above its half height of 5.5.
             sprite("Sky", ShapeKind::Rectangle, {}, {22.0f, 11.0f}, kBlue)->gameObject().transform().setLocalRotation(10.0f);
         },
         {-9.9f, 4.9f}, kBackground},
        {"a sky shown only outside a mask",
         [this] {
             runtime.createObject("Mask")->addComponent<SpriteMask>()->size = {4.0f, 4.0f};
             sprite("Sky", ShapeKind::Rectangle, {}, kSkySize, kBlue)->maskInteraction =
                 MaskInteraction::VisibleOutsideMask;
         },
         {0, 0}, kBackground},
    };
    for (const Case& c : cases) {
        // This destroys the fixture's camera too, so the pointer must be replaced before at() uses
        // it.
        runtime.destroyAll();
        camera = runtime.createObject("Camera")->addComponent<Camera>();
        camera->backgroundColor = kBackground;
        afterAStaleFrame();
        c.draw();
        frame();
        EXPECT_TRUE(sameColor(at(c.probe), c.expected, 0.02f)) << c.what;
    }
}
