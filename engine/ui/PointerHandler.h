#pragma once
#include <cstdint>

#include "engine/core/Vec2.h"

namespace engine {

// One pointer's event: the mouse (id kMousePointer) or one finger.
struct PointerEvent {
    static constexpr int64_t kMousePointer = -1;
    int64_t pointerId = kMousePointer;
    // Frame pixels, origin top-left, y down.
    Vec2 position;
    Vec2 pressPosition;
};

// Implemented by UI components that react to pointers (buttons, on-screen
// controls, the game's own hover effects): class Hover : public Component,
// public PointerHandler. Events go to the handlers on the nearest object,
// from the top-most raycast target up through its parents, that has any:
// enter and exit as the pointer comes and goes, down and up on press and
// release (up to the pressed object wherever the pointer is), click when
// released over the object pressed, drag while pressed and moving.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerEnter(const PointerEvent&) {}
    virtual void onPointerExit(const PointerEvent&) {}
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
};

}  // namespace engine
