/*
 * Checks how a camera maps world points to screen pixels and back, how it sizes its view, and
 * which camera counts as the main one. The parameterised fixture runs the mapping tests on four
 * screen shapes, with the camera off the origin so that a forgotten offset shows. The screen size
 * is static state shared by the tests, so those that set it put 1280 by 720 back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

struct Target {
    int width;
    int height;
};

// Puts a camera at (2, 1) with a half height of 5, so the view spans y from -4 to 6 on a screen of
// the parameter's size.
class CameraMapping : public ::testing::TestWithParam<Target> {
protected:
    CameraMapping() {
        GameObject* go = runtime.createObject("Camera");
        go->transform().setLocalPosition({2.0f, 1.0f});
        camera = go->addComponent<Camera>();
        camera->orthographicSize = 5.0f;
        Screen::setSize(GetParam().width, GetParam().height);
    }
    // The size would otherwise outlive the fixture and reach whatever test runs next.
    ~CameraMapping() override { Screen::setSize(1280, 720); }
    Runtime runtime;
    Camera* camera = nullptr;
};

// One tolerance serves both directions: a hundredth of a pixel, or of a world unit.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}

}  // namespace

// The view is always 10 units high; its width follows the screen's shape.
TEST_P(CameraMapping, KeepsTheViewHeightOnEveryAspectRatio) {
    const float w = float(GetParam().width), h = float(GetParam().height);
    // At 1280 by 720 this is 5 * 1280 / 720, about 8.89 units.
    const float halfWidth = 5.0f * w / h;
    expectNear(camera->worldToScreenPoint({2.0f, 1.0f}), {w / 2, h / 2});
    // World y grows upwards and screen y downwards, so the top of the view, 1 + 5 = 6, lands on
    // row 0.
    expectNear(camera->worldToScreenPoint({2.0f, 6.0f}), {w / 2, 0.0f});
    expectNear(camera->worldToScreenPoint({2.0f, -4.0f}), {w / 2, h});
    expectNear(camera->worldToScreenPoint({2.0f + halfWidth, 1.0f}), {w, h / 2});
    expectNear(camera->worldToScreenPoint({2.0f - halfWidth, 1.0f}), {0.0f, h / 2});
    EXPECT_NEAR(camera->viewWidth(), 2.0f * halfWidth, 1e-3f);
}

TEST_P(CameraMapping, ScreenToWorldUndoesWorldToScreen) {
    for (Vec2 p : {Vec2{0.0f, 0.0f}, Vec2{-3.5f, 7.25f}, Vec2{12.0f, -2.0f}})
        expectNear(camera->screenToWorldPoint(camera->worldToScreenPoint(p)), p);
    // A round trip alone would pass if both directions shared a mistake, so the top left pixel is
    // also held to a known point: about (-6.89, 6) at 1280 by 720.
    expectNear(camera->screenToWorldPoint({0.0f, 0.0f}),
               {2.0f - 5.0f * float(GetParam().width) / float(GetParam().height), 6.0f});
}

INSTANTIATE_TEST_SUITE_P(AspectRatios, CameraMapping,
                         ::testing::Values(Target{1280, 720}, Target{720, 1280}, Target{2400, 1080},
                                           Target{1024, 768}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, hence a
                             // plain x, as in 1280x720.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// A stage 16 units wide stays whole: where the height alone would show
// less, the view grows taller; where it shows more, the height holds.
TEST_P(CameraMapping, AMinimumWidthKeepsTheStageWholeOnNarrowScreens) {
    camera->minimumViewWidth = 16.0f;
    const float aspect = float(GetParam().width) / float(GetParam().height);
    // At 720 by 1280 the height alone would show 5.625 units, so the width becomes 16 and the
    // height 16 / 0.5625, about 28.4. At 2400 by 1080 the width is already about 22.2 and the
    // height stays 10.
    const float width = std::max(16.0f, 10.0f * aspect);
    EXPECT_NEAR(camera->viewWidth(), width, 1e-3f);
    EXPECT_NEAR(camera->viewHeight(), width / aspect, 1e-3f);
    expectNear(camera->worldToScreenPoint({2.0f + width / 2, 1.0f}), {float(GetParam().width), GetParam().height / 2.0f});
}

TEST(Camera, TurnsTheViewWithItsObject) {
    Runtime runtime;
    GameObject* go = runtime.createObject("Camera");
    go->transform().setLocalRotation(90.0f);
    auto* camera = go->addComponent<Camera>();
    Screen::setSize(1000, 1000);
    // Turned a quarter left, the camera sees what is above it on its right.
    const Vec2 p = camera->worldToScreenPoint({0.0f, 1.0f});
    // A view 10 units high on 1000 pixels gives 100 pixels a unit, so one unit to the right of the
    // centre is 500 + 100.
    EXPECT_NEAR(p.x, 600.0f, 0.1f);
    EXPECT_NEAR(p.y, 500.0f, 0.1f);
    Screen::setSize(1280, 720);
}

TEST(Camera, ABadViewSizeIsReportedAndReplaced) {
    test::ErrorLog log;
    Runtime runtime;
    auto* camera = runtime.createObject("Camera")->addComponent<Camera>();
    // A zero size would leave nothing to divide by; the view falls back to a height of 10 and the
    // error names the field.
    camera->orthographicSize = 0.0f;
    EXPECT_FLOAT_EQ(camera->viewHeight(), 10.0f);
    EXPECT_TRUE(log.contains("orthographicSize"));
}

TEST(Camera, MainIsTheTaggedCameraElseTheLowestDepth) {
    Runtime runtime;
    auto* high = runtime.createObject("High")->addComponent<Camera>();
    high->depth = 3.0f;
    auto* low = runtime.createObject("Low")->addComponent<Camera>();
    low->depth = -1.0f;
    // With no tag set, depth -1 wins over 3, although the other camera was made first.
    EXPECT_EQ(Camera::main(), low);
    high->gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), high);
    // Inactive cameras don't count, not even the tagged one.
    low->gameObject().setActive(false);
    high->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}
