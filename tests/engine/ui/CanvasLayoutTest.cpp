/*
 * Checks how canvas units become pixels. The first tests call scaleFor directly with a screen
 * size, which needs no render system. The rest place elements through the UiScene fixture and
 * compare screenRect with pixel rectangles worked out by hand. Layout values have y pointing up
 * while screen rectangles have y pointing down, so the expected vertical edges are flipped.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

void expectRect(const Rect& r, Rect expected) {
    EXPECT_NEAR(r.min.x, expected.min.x, 0.05f);
    EXPECT_NEAR(r.min.y, expected.min.y, 0.05f);
    EXPECT_NEAR(r.max.x, expected.max.x, 0.05f);
    EXPECT_NEAR(r.max.y, expected.max.y, 0.05f);
}

using Layout = test::UiScene;

struct Screenful {
    int width;
    int height;
    float match;
    float scale;
    CanvasScreenMatch screenMatch = CanvasScreenMatch::MatchWidthOrHeight;
};

constexpr auto kExpand = CanvasScreenMatch::Expand;
constexpr auto kShrink = CanvasScreenMatch::Shrink;

class CanvasScale : public ::testing::TestWithParam<Screenful> {};

}  // namespace

TEST_P(CanvasScale, ScalesFromTheReferenceResolution) {
    Runtime rt;
    auto* canvas = rt.createObject("Canvas")->addComponent<Canvas>();
    canvas->matchWidthOrHeight = GetParam().match;
    canvas->screenMatch = GetParam().screenMatch;
    EXPECT_NEAR(canvas->scaleFor(GetParam().width, GetParam().height), GetParam().scale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(Screenful{1920, 1080, 0.0f, 1.0f}, Screenful{1280, 720, 0.0f, 2.0f / 3.0f},
                                           Screenful{2400, 1080, 0.0f, 1.25f}, Screenful{2400, 1080, 1.0f, 1.0f},
                                           Screenful{1080, 1920, 0.5f, 1.0f},
                                           // Expand keeps the whole reference on a 20:9 and a 4:3 screen.
                                           Screenful{1280, 576, 0.0f, 576.0f / 1080.0f, kExpand},
                                           Screenful{1024, 768, 1.0f, 1024.0f / 1920.0f, kExpand},
                                           Screenful{1280, 576, 0.0f, 1280.0f / 1920.0f, kShrink},
                                           Screenful{1024, 768, 0.0f, 768.0f / 1080.0f, kShrink}));

TEST(CanvasScale, ConstantPixelSizeIgnoresTheScreen) {
    Runtime rt;
    auto* canvas = rt.createObject("Canvas")->addComponent<Canvas>();
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas->scaleFactor = 2.0f;
    EXPECT_FLOAT_EQ(canvas->scaleFor(640, 480), 2.0f);
    canvas->scaleFactor = -1.0f;
    EXPECT_FLOAT_EQ(canvas->scaleFor(640, 480), 1.0f) << "a useless factor falls back to 1";
}

// The same layout on the reference screen and on a 720p phone screen.
struct Resolution {
    int width;
    int height;
};

// UiScene already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class Anchoring : public test::UiScene, public ::testing::WithParamInterface<Resolution> {
protected:
    Anchoring() : UiScene(GetParam().width, GetParam().height) {}
    // Height alone is enough because both screens are 16:9: 720 / 1080 and 1280 / 1920 are both
    // 2/3. A screen of another shape would need the canvas's match rule here.
    float scale() const { return float(GetParam().height) / 1080.0f; }
    float w() const { return float(GetParam().width); }
    float h() const { return float(GetParam().height); }
};

TEST_P(Anchoring, CornerControlsKeepTheirOffsetsFromTheirCorner) {
    // A fire button 50 units in from the bottom-right corner.
    GameObject* fire = element("Fire", {1.0f, 0.0f}, {1.0f, 0.0f}, {-50.0f, 50.0f}, {200.0f, 100.0f});
    const float s = scale();
    // The pivot is the button's own bottom-right corner. At 1280x720 the scale is 2/3, so it spans
    // x 1113.3 to 1246.7 and y 620 to 686.7.
    expectRect(fire->getComponent<RectTransform>()->screenRect(),
               {{w() - 250.0f * s, h() - 150.0f * s}, {w() - 50.0f * s, h() - 50.0f * s}});
    // A score label centred near the top.
    GameObject* score = element("Score", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -20.0f}, {300.0f, 80.0f});
    expectRect(score->getComponent<RectTransform>()->screenRect(),
               {{w() / 2 - 150.0f * s, 20.0f * s}, {w() / 2 + 150.0f * s, 100.0f * s}});
}

TEST_P(Anchoring, StretchedPanelsFillTheirParentMinusTheirInset) {
    GameObject* panel = element("Panel", {}, {0.5f, 0.5f}, {}, {-40.0f, -40.0f});
    auto* rt = panel->getComponent<RectTransform>();
    // element sets both anchors to one point; spreading them makes sizeDelta an addition to the
    // parent's size, so -40 leaves 20 units free on each side.
    rt->anchorMin = {0.0f, 0.0f};
    rt->anchorMax = {1.0f, 1.0f};
    const float s = scale();
    expectRect(rt->screenRect(), {{20.0f * s, 20.0f * s}, {w() - 20.0f * s, h() - 20.0f * s}});
    // A child anchored to its parent's top-left corner.
    GameObject* icon = element("Icon", {0.0f, 1.0f}, {0.0f, 1.0f}, {10.0f, -10.0f}, {64.0f, 64.0f}, panel);
    // The panel starts at 20, the offset adds 10 and the icon 64, hence 30 to 94.
    expectRect(icon->getComponent<RectTransform>()->screenRect(), {{30.0f * s, 30.0f * s}, {94.0f * s, 94.0f * s}});
}

INSTANTIATE_TEST_SUITE_P(Screens, Anchoring, ::testing::Values(Resolution{1920, 1080}, Resolution{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_F(Layout, TransformScaleAndRotationActAboutThePivot) {
    GameObject* button = element("Button", {0.5f, 0.5f}, {0.0f, 0.0f}, {}, {100.0f, 50.0f});
    button->transform().setLocalScale({1.05f, 1.05f});
    // The bottom-left pivot stays at the screen centre while the size grows to 105x52.5,
    // rightwards and up.
    expectRect(button->getComponent<RectTransform>()->screenRect(), {{960.0f, 540.0f - 52.5f}, {1065.0f, 540.0f}});
    button->transform().setLocalScale({1.0f, 1.0f});
    button->transform().setLocalRotation(90.0f);
    // A positive quarter turn is counter-clockwise: the 100 unit side now points up and the 50
    // unit side left, and the result is the box around the turned button.
    expectRect(button->getComponent<RectTransform>()->screenRect(), {{910.0f, 440.0f}, {960.0f, 540.0f}});
}

TEST_F(Layout, ObjectsNotUnderAnActiveCanvasHaveNoScreenRect) {
    GameObject* loose = runtime.createObject("Loose");
    EXPECT_EQ(loose->addComponent<RectTransform>()->screenRect(), Rect{});
    GameObject* inside = element("Inside", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10.0f, 10.0f});
    canvas->gameObject().setActive(false);
    EXPECT_EQ(inside->getComponent<RectTransform>()->screenRect(), Rect{});
}
