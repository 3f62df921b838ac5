/*
 * Turns SDL axis and button changes into the states of one pad's controls. Stick axes arrive one
 * at a time, so the raw position is kept per stick and the dead zone is applied to the pair after
 * each change. The result feeds both the whole stick and its four button-like halves, while
 * triggers and buttons go straight to their own control. The frame passed in is what marks press
 * and release edges.
 */
#include "engine/input/Gamepad.h"

#include <SDL_gamecontroller.h>

#include <algorithm>

#include "engine/core/MathUtil.h"

namespace engine {
namespace {

// Indexed by stick number, 0 for left and 1 for right, the same as rawSticks_ and kStickHalves.
constexpr GamepadControl kStick[2] = {GamepadControl::LeftStick, GamepadControl::RightStick};
// Up, down, left, right halves of each stick.
constexpr GamepadControl kStickHalves[2][4] = {{GamepadControl::LeftStickUp, GamepadControl::LeftStickDown,
                                                GamepadControl::LeftStickLeft, GamepadControl::LeftStickRight},
                                               {GamepadControl::RightStickUp, GamepadControl::RightStickDown,
                                                GamepadControl::RightStickLeft, GamepadControl::RightStickRight}};

// Button-like control of an SDL game-controller button, or Count.
GamepadControl buttonControl(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadControl::ButtonSouth;
        case SDL_CONTROLLER_BUTTON_B: return GamepadControl::ButtonEast;
        case SDL_CONTROLLER_BUTTON_X: return GamepadControl::ButtonWest;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadControl::ButtonNorth;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadControl::Back;
        case SDL_CONTROLLER_BUTTON_START: return GamepadControl::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadControl::LeftStickPress;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadControl::RightStickPress;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadControl::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadControl::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadControl::DpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadControl::DpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadControl::DpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadControl::DpadRight;
        default: return GamepadControl::Count;
    }
}

// The negative side has one step more than the positive: -32768 / 32767 falls just below -1, so it
// is clamped.
float axisUnit(int16_t raw) { return std::max(-1.0f, float(raw) / 32767.0f); }

}  // namespace

Vec2 StickDeadzone::apply(Vec2 v) const {
    float m = v.magnitude();
    // With min at zero or more, this also catches a zero length before the division by m below.
    if (m <= min) return {};
    // With min 0.15 and max 0.95, a length of 0.55 becomes 0.4 / 0.8 = 0.5. If max is not above
    // min, whatever passes min counts as full.
    float scaled = max > min ? math::clamp01((m - min) / (max - min)) : 1.0f;
    return v * (scaled / m);
}

void Gamepad::applyAxis(int axis, int16_t raw, uint64_t frame, const StickDeadzone& deadzone) {
    static_assert(SDL_CONTROLLER_AXIS_LEFTX == 0 && SDL_CONTROLLER_AXIS_LEFTY == 1 && SDL_CONTROLLER_AXIS_RIGHTX == 2 &&
                  SDL_CONTROLLER_AXIS_RIGHTY == 3);
    if (axis >= SDL_CONTROLLER_AXIS_LEFTX && axis <= SDL_CONTROLLER_AXIS_RIGHTY) {
        // Relies on the numbering asserted above: axes 0 and 1 give stick 0, axes 2 and 3 give
        // stick 1, and the odd axis is y.
        const int stick = axis / 2;
        // SDL's stick y grows downward.
        if (axis % 2) {
            rawSticks_[stick].y = -axisUnit(raw);
        } else {
            rawSticks_[stick].x = axisUnit(raw);
        }
        updateStick(stick, frame, deadzone);
    } else if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        const auto trigger =
            axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? GamepadControl::LeftTrigger : GamepadControl::RightTrigger;
        // Triggers skip the dead zone; their strength is held to 0..1 and stored in x.
        at(trigger).set({math::clamp01(axisUnit(raw)), 0}, frame);
    }
}

void Gamepad::updateStick(int stick, uint64_t frame, const StickDeadzone& deadzone) {
    Vec2 v = deadzone.apply(rawSticks_[stick]);
    at(kStick[stick]).set(v, frame);
    // In the order of kStickHalves: up, down, left, right. A stick at (0.6, -0.8) gives 0, 0.8, 0,
    // 0.6, so a diagonal can hold two halves at once.
    const float halves[4] = {std::max(0.0f, v.y), std::max(0.0f, -v.y), std::max(0.0f, -v.x), std::max(0.0f, v.x)};
    for (int i = 0; i < 4; ++i) at(kStickHalves[stick][i]).set({halves[i], 0}, frame);
}

void Gamepad::applyButton(int button, bool down, uint64_t frame) {
    GamepadControl c = buttonControl(button);
    // Buttons without a control here map to Count, which is not a valid index, and are ignored.
    if (c != GamepadControl::Count) at(c).set({down ? 1.0f : 0.0f, 0}, frame);
}

void Gamepad::releaseAll(uint64_t frame) {
    // Going through set gives each held control a release edge in this frame.
    for (ControlState& c : controls_) c.set({}, frame);
    // Without this, the next change on one axis would be combined with the old position of the
    // other.
    rawSticks_[0] = rawSticks_[1] = {};
}

}  // namespace engine
