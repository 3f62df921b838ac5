/*
 * Folds pointer presses, releases and the component being disabled into one pressed state, firing
 * onPress or onRelease only when that state changes.
 */
#include "engine/ui/OnScreenButton.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {
namespace {

const auto onScreenButtonRegistration = registerComponent<OnScreenButton>("OnScreenButton")
                                            .field("controlName", &OnScreenButton::controlName)
                                            .field("player", &OnScreenButton::player)
                                            .field("onPress", &OnScreenButton::onPress)
                                            .field("onRelease", &OnScreenButton::onRelease);

}  // namespace

void OnScreenButton::onPointerDown(const PointerEvent&) { set(true); }

void OnScreenButton::onPointerUp(const PointerEvent&) { set(false); }

void OnScreenButton::onDisable() { set(false); }

void OnScreenButton::set(bool pressed) {
    // A disable after a normal release, or a second finger going down, fires nothing.
    if (pressed == pressed_) return;
    // Stored before the events fire, so a listener reading isPressed() sees the new state.
    pressed_ = pressed;
    if (pressed) onPress.invoke();
    else onRelease.invoke();
}

}  // namespace engine
