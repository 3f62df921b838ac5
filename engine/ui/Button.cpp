/*
 * Turns pointer callbacks into button events and a tint on the target graphic. The enter, exit,
 * down and up handlers first update hovered_ or pressed_, then applyTint picks the colour from
 * those flags and interactable, and only then is the event invoked, so listeners see the new
 * state.
 */
#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

const auto buttonRegistration = registerComponent<Button>("Button")
                                    .field("interactable", &Button::interactable)
                                    .field("targetGraphic", &Button::targetGraphic)
                                    .field("normalColor", &Button::normalColor)
                                    .field("highlightedColor", &Button::highlightedColor)
                                    .field("pressedColor", &Button::pressedColor)
                                    .field("disabledColor", &Button::disabledColor)
                                    .field("onClick", &Button::onClick)
                                    .field("onEnter", &Button::onEnter)
                                    .field("onExit", &Button::onExit)
                                    .field("onPress", &Button::onPress)
                                    .field("onRelease", &Button::onRelease);

}  // namespace

void Button::awake() {
    if (!targetGraphic) targetGraphic = getComponent<Graphic>();
    applyTint();
}

// Clears the flags without raising onExit or onRelease, so a button enabled again does not come
// back highlighted or pressed.
void Button::onDisable() {
    hovered_ = pressed_ = false;
    applyTint();
}

// Content and code flip interactable directly; the tint follows each frame.
void Button::lateUpdate() { applyTint(); }

void Button::applyTint() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    if (!interactable) g->setStateTint(disabledColor);
    else if (pressed_) g->setStateTint(pressedColor);
    else if (hovered_) g->setStateTint(highlightedColor);
    else g->setStateTint(normalColor);
}

// Hover is tracked even while not interactable, so the highlight is right as soon as the button
// becomes interactable.
void Button::onPointerEnter(const PointerEvent&) {
    hovered_ = true;
    applyTint();
    if (interactable) onEnter.invoke();
}

void Button::onPointerExit(const PointerEvent&) {
    hovered_ = false;
    applyTint();
    if (interactable) onExit.invoke();
}

void Button::onPointerDown(const PointerEvent&) {
    if (!interactable) return;
    pressed_ = true;
    applyTint();
    onPress.invoke();
}

// The flag is cleared even if interactable went false during the press; otherwise the button would
// look pressed once interactable again. A release without a recorded press raises nothing.
void Button::onPointerUp(const PointerEvent&) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    applyTint();
    if (interactable && wasPressed) onRelease.invoke();
}

void Button::onPointerClick(const PointerEvent&) {
    if (interactable) onClick.invoke();
}

}  // namespace engine
