/*
 * Checks how post-processing volumes and colour overlays change the finished frame. The camera
 * fills the view with a plain sky colour, so a pixel that differs from it shows an effect at work.
 * Tests read the frame by pixel position, since vignettes depend on the place in the 200 x 100
 * picture and not in the world.
 */
#include <gtest/gtest.h>

#include "engine/render/ColorOverlay.h"
#include "engine/render/PostProcessVolume.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using test::sameColor;

namespace {

constexpr Color kSky{0.6f, 0.7f, 0.8f, 1.0f};

class PostProcessing : public test::HeadlessScene {
protected:
    PostProcessing() { camera->backgroundColor = kSky; }
    PostProcessVolume* volume() {
        auto* v = runtime.createObject("Volume")->addComponent<PostProcessVolume>();
        v->vignetteIntensity = 0.6f;
        return v;
    }
    Color pixel(int x, int y) const { return render->frame().pixel(x, y); }
    float brightness(int x, int y) const {
        const Color c = pixel(x, y);
        return c.r + c.g + c.b;
    }
};

}  // namespace

TEST_F(PostProcessing, AnActiveVolumeDarkensTheEdgesNotTheMiddle) {
    volume();
    frame();
    EXPECT_TRUE(sameColor(pixel(100, 50), kSky, 0.01f));
    // The sky's channels add up to 2.1, so each corner must fall below 1.26.
    const float middle = brightness(100, 50);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{199, 0}, std::pair{0, 99}, std::pair{199, 99}})
        EXPECT_LT(brightness(x, y), middle * 0.6f) << "corner " << x << "," << y;
    EXPECT_LT(brightness(0, 50), middle) << "the side edge too";
}

TEST_F(PostProcessing, AnInactiveVolumeLeavesTheFrameAlone) {
    PostProcessVolume* v = volume();
    // Full desaturation comes on top of the vignette, so a volume that still applied would show in
    // the middle as well as at the corner.
    v->saturation = -100.0f;
    v->gameObject().setActive(false);
    frame();
    for (auto [x, y] : {std::pair{0, 0}, std::pair{100, 50}, std::pair{199, 99}})
        EXPECT_TRUE(sameColor(pixel(x, y), kSky, 0.01f));
}

TEST_F(PostProcessing, ColourGradingAppliesToTheWorld) {
    PostProcessVolume* v = volume();
    v->vignetteIntensity = 0.0f;
    v->saturation = -100.0f;
    // The square covers pixels 80 to 119 across and 30 to 69 down, so the middle pixel is red
    // before grading.
    sprite("Red", ShapeKind::Rectangle, {}, {4.0f, 4.0f}, test::kRed);
    frame();
    const Color grey = pixel(100, 50);
    EXPECT_NEAR(grey.r, grey.g, 0.01f) << "no saturation: grey";
    EXPECT_NEAR(grey.g, grey.b, 0.01f);
    v->saturation = 0.0f;
    v->postExposure = 1.0f;
    frame();
    // One stop doubles the colour: even the lowest sky channel, 0.6, becomes 1.2 and is clamped to
    // 1. The pixel lies outside the red square.
    EXPECT_TRUE(sameColor(pixel(5, 5), {1.0f, 1.0f, 1.0f, 1.0f}, 0.02f)) << "one stop brighter, clamped";
}

TEST_F(PostProcessing, AColourOverlayCoversEverythingAndIsNotGraded) {
    PostProcessVolume* v = volume();
    v->saturation = -100.0f;
    Color flash{1.0f, 0.0f, 0.0f, 0.5f};
    {
        // The overlay asks the function for its colour at each frame, so changing flash is enough
        // to change what is drawn. The variable is declared outside the block because the function
        // refers to it.
        ColorOverlay overlay([&] { return flash; });
        frame();
        // The sky grades to a grey of about 0.69; half red over it gives roughly 0.85, 0.35, 0.35.
        // Grading the overlay as well would make the three channels equal.
        EXPECT_TRUE(sameColor(pixel(100, 50), Color::lerp(Color{0.69f, 0.69f, 0.69f, 1.0f}, {1, 0, 0, 1}, 0.5f), 0.05f))
            << "a red half-cover over the grey-graded sky";
        flash = Color::clear();
        frame();
        EXPECT_NEAR(pixel(100, 50).r, pixel(100, 50).b, 0.01f) << "a clear flash draws nothing";
    }
    flash = {1.0f, 0.0f, 0.0f, 1.0f};
    // The colour is now opaque red, so an overlay still registered after the block would turn the
    // pixel red.
    frame();
    EXPECT_NEAR(pixel(100, 50).r, pixel(100, 50).b, 0.01f) << "gone with its owner";
}

TEST_F(PostProcessing, AColouredVignetteTintsTheEdgesTowardItsColour) {
    PostProcessVolume* v = volume();
    v->vignetteIntensity = 1.0f;
    v->vignetteColor = {1.0f, 0.0f, 0.0f, 1.0f};
    frame();
    EXPECT_TRUE(sameColor(pixel(100, 50), kSky, 0.01f));
    for (auto [x, y] : {std::pair{0, 0}, std::pair{199, 0}, std::pair{3, 99}, std::pair{198, 97}}) {
        const Color c = pixel(x, y);
        // Red must rise above the sky's 0.6 while blue falls below 0.4. Plain darkening would
        // lower both.
        EXPECT_GT(c.r, kSky.r) << "corner " << x << "," << y;
        EXPECT_LT(c.b, kSky.b * 0.5f) << "corner " << x << "," << y;
    }
}
