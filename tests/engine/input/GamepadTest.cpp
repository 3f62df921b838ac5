// Game pads through SDL's own game-controller mapping, with virtual pads:
// each pad belongs to one player, sticks read with y up past a dead zone,
// and unplugging a pad releases what it held.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "InputTestSupport.h"
#include "engine/input/InputSystem.h"

namespace {

using engine::GamepadControl;
using engine::Vec2;

// Feeds virtual pads through SDL's event queue, so the tests cover opening, mapping and closing
// pads as well as the reading of their values.
class VirtualPads : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // Drops events still queued from before, which would otherwise reach this test's input in
        // its first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // The handles have to be closed while the subsystem that owns them is still running.
        for (SDL_Joystick* j : joysticks_) SDL_JoystickClose(j);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // Plugs in a pad laid out as SDL's standard controller.
    SDL_Joystick* plugIn() {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        SDL_Joystick* j = SDL_JoystickOpen(index);
        joysticks_.push_back(j);
        return j;
    }

    // One frame: SDL's events forwarded as the window side does.
    void frame() {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) input.handleEvent(e);
        // Events only change what is read once beginFrame has taken them in, so it comes after the
        // queue is empty.
        input.beginFrame();
    }

    // Scales -1..1 to SDL's axis range and cuts off the fraction: 0.55 becomes 18021.
    static Sint16 raw(float unit) { return Sint16(unit * 32767.0f); }

    engine::InputSystem input;
    std::vector<SDL_Joystick*> joysticks_;
};

TEST_F(VirtualPads, EachPadDrivesOnlyItsPlayer) {
    SDL_Joystick* first = plugIn();
    SDL_Joystick* second = plugIn();
    frame();
    ASSERT_TRUE(input.hasGamepad(1));
    ASSERT_TRUE(input.hasGamepad(2));
    EXPECT_FALSE(input.action(1, "fire")->isPressed()) << "resting triggers do not fire";

    // SDL's vertical axes are negative upwards, so the minimum is the stick pushed fully up.
    SDL_JoystickSetVirtualAxis(first, SDL_CONTROLLER_AXIS_RIGHTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    frame();
    const Vec2 aim = input.action(1, "aim")->value();
    EXPECT_NEAR(aim.x, 0.0f, 1e-4f);
    EXPECT_NEAR(aim.y, 1.0f, 1e-4f) << "stick up reads as +y";
    EXPECT_TRUE(input.pad(1, GamepadControl::RightStickUp).pressedThisFrame);
    EXPECT_EQ(input.action(2, "aim")->value(), Vec2());
    EXPECT_TRUE(input.action(2, "jump")->isPressed());
    EXPECT_EQ(input.action(2, "jump")->value(), Vec2(0, 1));
    EXPECT_FALSE(input.action(1, "jump")->isPressed());

    // No new event arrives in this frame, so the held state carries over while the press edge is
    // cleared.
    frame();
    EXPECT_TRUE(input.pad(1, GamepadControl::RightStickUp).held);
    EXPECT_FALSE(input.pad(1, GamepadControl::RightStickUp).pressedThisFrame) << "an edge lasts one frame";
}

TEST_F(VirtualPads, StickDeadZoneAndRescale) {
    SDL_Joystick* pad = plugIn();
    frame();
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, raw(0.1f));
    frame();
    EXPECT_EQ(input.action(1, "move")->phase(), engine::InputPhase::Waiting) << "inside the dead zone";

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, raw(0.55f));
    frame();
    EXPECT_NEAR(input.action(1, "move")->value().x, 0.5f, 1e-3f) << "(0.55 - 0.15) / (0.95 - 0.15)";
    // Full deflection lies past the outer limit of 0.95. The rescale alone would give (1 - 0.15) /
    // 0.8 = 1.06, so the result has to be capped at 1 in size.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    frame();
    EXPECT_NEAR(input.action(1, "move")->value().x, -1.0f, 1e-4f);
}

TEST_F(VirtualPads, UnpluggingCancelsWhatThePadHeld) {
    SDL_Joystick* pad = plugIn();
    frame();
    std::vector<engine::InputPhase> phases;
    input.action(1, "aim")->triggered.addListener([&](const engine::ActionContext& c) { phases.push_back(c.phase); });
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MAX);
    frame();
    // Takes a device index, not the handle; the handle is closed in TearDown.
    SDL_JoystickDetachVirtual(0);
    frame();
    EXPECT_FALSE(input.hasGamepad(1));
    using P = engine::InputPhase;
    // The stick was never moved back, so the cancel comes from the pad's removal alone.
    EXPECT_EQ(phases, (std::vector<P>{P::Started, P::Performed, P::Cancelled}));
}

}  // namespace
