/*
 * Turns one pointer's drag into a stick value and moves the knob to match. The pointer that grabs
 * the stick owns it until release or disable, and setValue handles both the knob and the change
 * event.
 */
#include "engine/ui/VirtualStick.h"

#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

const auto virtualStickRegistration = registerComponent<VirtualStick>("VirtualStick")
                                          .field("handle", &VirtualStick::handle)
                                          .field("movementRange", &VirtualStick::movementRange)
                                          .field("controlName", &VirtualStick::controlName)
                                          .field("player", &VirtualStick::player)
                                          .field("onValueChanged", &VirtualStick::onValueChanged);

}  // namespace

void VirtualStick::onPointerDown(const PointerEvent& e) {
    if (held_) return;
    held_ = true;
    pointerId_ = e.pointerId;
    // The rest point is read before follow moves the knob, as later offsets are added to it.
    if (RectTransform* knob = handle.get()) handleRest_ = knob->anchoredPosition;
    follow(e.position);
}

void VirtualStick::onDrag(const PointerEvent& e) {
    if (held_ && e.pointerId == pointerId_) follow(e.position);
}

void VirtualStick::onPointerUp(const PointerEvent& e) {
    if (!held_ || e.pointerId != pointerId_) return;
    held_ = false;
    setValue({});
}

void VirtualStick::onDisable() {
    // Without a grab, handleRest_ may not have been read yet, and setValue would move the knob to
    // the wrong place.
    if (!held_) return;
    held_ = false;
    setValue({});
}

void VirtualStick::follow(Vec2 pixel) {
    UiNode node;
    const float range = movementRange;
    if (!Canvas::locate(gameObject(), node) || !std::isfinite(range) || range <= 0.0f) return;
    Vec2 offset = node.toPixels.inverse().apply(pixel);
    // With range 100, an offset of (300, 400) is cut to (60, 80), giving the value (0.6, 0.8).
    if (offset.magnitude() > range) offset = offset.normalized() * range;
    setValue(offset / range);
}

void VirtualStick::setValue(Vec2 value) {
    if (RectTransform* knob = handle.get()) knob->anchoredPosition = handleRest_ + value * movementRange;
    if (value == value_) return;
    // Stored before the event, so listeners calling value() get the new one.
    value_ = value;
    onValueChanged.invoke(value_);
}

}  // namespace engine
