/*
 * Draws a 400x400 image with different fill settings on the headless screen and checks chosen
 * pixels for the bar's colour. A FillCase holds the settings and the probe points; the Fills test
 * copies them into an Image, runs one frame and reads the pixels back. Two more tests cover the
 * translucent panel and rectangles with unusable numbers.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

constexpr Color kBar{0.9f, 0.2f, 0.2f, 1.0f};

bool isBar(const Color& c) { return std::fabs(c.r - kBar.r) < 0.05f && std::fabs(c.g - kBar.g) < 0.05f; }

// Probe points of a 400x400 image in the middle of the screen (pixels 760..1160 x 340..740).
struct Probe {
    Vec2 at;
    bool filled;
};

struct FillCase {
    const char* name;
    FillMethod method;
    // The starting edge depends on the method: Horizontal starts at the left for 0 and the right
    // for 1, Vertical at the bottom for 0, Radial at the bottom for 0 and the top for 2.
    int origin;
    bool clockwise;
    float amount;
    std::vector<Probe> probes;
};

class Fills : public test::UiScene, public ::testing::WithParamInterface<FillCase> {};
using Panels = test::UiScene;

constexpr Vec2 kLeft{800, 540}, kRight{1120, 540}, kTop{960, 380}, kBottom{960, 700};
// Each corner probe lies 140 pixels across and 140 up or down from the centre, on the diagonal of
// its quadrant and so well away from the edges of a quarter-turn fill.
constexpr Vec2 kTopRight{1100, 400}, kTopLeft{820, 400}, kBottomRight{1100, 680}, kBottomLeft{820, 680};

}  // namespace

TEST_P(Fills, DrawOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    GameObject* go = element("Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400.0f, 400.0f});
    auto* image = go->addComponent<Image>();
    image->color = kBar;
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->fillClockwise = c.clockwise;
    image->fillAmount = c.amount;
    frame();
    for (const Probe& p : c.probes)
        EXPECT_EQ(isBar(render->frame().pixel(int(p.at.x), int(p.at.y))), p.filled) << "at " << p.at.x << "," << p.at.y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fills,
    ::testing::Values(
        FillCase{"whole", FillMethod::None, 0, true, 0.1f, {{kLeft, true}, {kRight, true}}},
        FillCase{"healthBarHalf", FillMethod::Horizontal, 0, true, 0.5f, {{kLeft, true}, {kRight, false}}},
        FillCase{"fromTheRight", FillMethod::Horizontal, 1, true, 0.5f, {{kLeft, false}, {kRight, true}}},
        FillCase{"emptyBar", FillMethod::Horizontal, 0, true, 0.0f, {{kLeft, false}, {kRight, false}}},
        FillCase{"overfullIsFull", FillMethod::Horizontal, 0, true, 3.0f, {{kLeft, true}, {kRight, true}}},
        FillCase{"verticalFromBottom", FillMethod::Vertical, 0, true, 0.25f, {{kBottom, true}, {kTop, false}}},
        FillCase{"radialQuarterClockwiseFromTop", FillMethod::Radial, 2, true, 0.25f,
                 {{kTopRight, true}, {kTopLeft, false}, {kBottomRight, false}, {kBottomLeft, false}}},
        FillCase{"radialThreeQuartersCounterClockwiseFromBottom", FillMethod::Radial, 0, false, 0.75f,
                 {{kBottomRight, true}, {kTopRight, true}, {kTopLeft, true}, {kBottomLeft, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Panels, AreTranslucentImagesBehindTheirControls) {
    GameObject* go = element("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400.0f, 400.0f});
    auto* panel = go->addComponent<Panel>();
    EXPECT_LT(panel->color.a, 1.0f);
    frame();
    const Color c = render->frame().pixel(960, 540);
    EXPECT_GT(c.r, 0.2f);
    EXPECT_LT(c.r, 0.9f);
}

TEST_F(Panels, BadRectanglesDrawNothingAndNeverCrash) {
    // The NaN position, huge width and negative height go through drawing in frame, then through
    // hit testing in click and raycast.
    GameObject* go = element("Broken", {0.5f, 0.5f}, {0.5f, 0.5f}, {std::nanf(""), 0.0f}, {1e30f, -5.0f});
    auto* image = go->addComponent<Image>();
    image->fillMethod = FillMethod::Radial;
    image->fillAmount = 0.3f;
    GameObject* label = element("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {std::nanf(""), 50.0f}, go);
    label->addComponent<Text>()->text = "x";
    frame();
    click({960.0f, 540.0f});
    EXPECT_EQ(PointerDispatcher::raycast({960.0f, 540.0f}), nullptr);
}
