/*
 * Drives a virtual stick and a fire button with synthetic mouse and finger events and checks their
 * state. The Controls fixture builds both on the UiScene canvas and records the values the stick
 * reports. A press stays tied to its control until release, so a drag can leave the stick's area
 * and two fingers can work at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/VirtualStick.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// A stick of range 100 centred at canvas (300, 300): pixels (300, 780) on the reference screen.
class Controls : public test::UiScene {
protected:
    Controls() {
        GameObject* base = element("Stick", {0.0f, 0.0f}, {0.5f, 0.5f}, {300.0f, 300.0f}, {300.0f, 300.0f});
        // The image gives the pointer something to hit; the stick on the same object then receives
        // the events.
        base->addComponent<Image>();
        GameObject* knob = element("Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {80.0f, 80.0f}, base);
        stick = base->addComponent<VirtualStick>();
        stick->handle = knob->getComponent<RectTransform>();
        stick->onValueChanged.addListener([this](Vec2 v) { values.push_back(v); });
        GameObject* fire = element("Fire", {1.0f, 0.0f}, {1.0f, 0.0f}, {-100.0f, 100.0f}, {200.0f, 200.0f});
        fire->addComponent<Image>();
        button = fire->addComponent<OnScreenButton>();
    }
    VirtualStick* stick = nullptr;
    OnScreenButton* button = nullptr;
    std::vector<Vec2> values;
};

constexpr Vec2 kStickCentre{300.0f, 780.0f};
// The button's bottom-right corner is at pixel (1820, 980); half its 200 units left and up gives
// (1720, 880).
constexpr Vec2 kFire{1720.0f, 880.0f};

::testing::AssertionResult near(Vec2 a, Vec2 b) {
    // A NaN fails these comparisons, so it is reported as a mismatch.
    if (std::fabs(a.x - b.x) <= 0.02f && std::fabs(a.y - b.y) <= 0.02f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

}  // namespace

TEST_F(Controls, DraggingTheStickGivesAValueInTheUnitDisc) {
    moveTo(kStickCentre + Vec2{50.0f, 0.0f});
    // The value is the offset from the stick's centre, not from the point pressed: 50 of 100 gives
    // 0.5 at once.
    mouse(SDL_MOUSEBUTTONDOWN, kStickCentre + Vec2{50.0f, 0.0f});
    EXPECT_TRUE(near(stick->value(), {0.5f, 0.0f}));
    moveTo(kStickCentre + Vec2{0.0f, -100.0f});
    EXPECT_TRUE(near(stick->value(), {0.0f, 1.0f})) << "screen up is stick up";
    // This point is outside the base and even off the screen, yet the held press keeps the stick
    // following.
    moveTo(kStickCentre + Vec2{-400.0f, 0.0f});
    EXPECT_TRUE(near(stick->value(), {-1.0f, 0.0f})) << "clamped to the range";
    EXPECT_TRUE(near(stick->handle->anchoredPosition, {-100.0f, 0.0f}));
    mouse(SDL_MOUSEBUTTONUP, kStickCentre + Vec2{-400.0f, 0.0f});
    EXPECT_TRUE(near(stick->value(), {}));
    EXPECT_TRUE(near(stick->handle->anchoredPosition, {}));
    ASSERT_FALSE(values.empty());
    // Listeners are told of the return to zero as well, so the last recorded value is the rest
    // position.
    EXPECT_TRUE(near(values.back(), {}));
}

TEST_F(Controls, TwoFingersDriveStickAndButtonTogether) {
    finger(SDL_FINGERDOWN, 1, kStickCentre);
    finger(SDL_FINGERDOWN, 2, kFire);
    finger(SDL_FINGERMOTION, 1, kStickCentre + Vec2{100.0f, 0.0f});
    EXPECT_TRUE(near(stick->value(), {1.0f, 0.0f}));
    EXPECT_TRUE(button->isPressed());
    finger(SDL_FINGERUP, 2, kFire);
    EXPECT_FALSE(button->isPressed());
    EXPECT_TRUE(near(stick->value(), {1.0f, 0.0f})) << "the stick's finger is still down";
    finger(SDL_FINGERUP, 1, kStickCentre);
    EXPECT_TRUE(near(stick->value(), {}));
}

TEST_F(Controls, HidingControlsReleasesThem) {
    int releases = 0;
    button->onRelease.addListener([&] { ++releases; });
    // Both controls are held when the canvas goes away, the stick 60 of 100 units up, and no
    // finger-up event follows.
    finger(SDL_FINGERDOWN, 1, kStickCentre + Vec2{0.0f, 60.0f});
    finger(SDL_FINGERDOWN, 2, kFire);
    canvas->gameObject().setActive(false);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(near(stick->value(), {}));
}
