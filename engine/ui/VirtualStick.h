#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// An on-screen stick: a press on its rectangle grabs it and dragging moves
// its knob up to movementRange canvas units from the rest point (the
// object's pivot); the value is that offset over the range, a point in the
// unit disc (so within [-1, 1] on each axis). Releasing, or the stick
// going away, returns it to zero.
class VirtualStick : public Component, public PointerHandler {
public:
    Ref<RectTransform> handle;
    float movementRange = 100.0f;
    // The on-screen control this feeds, for player (0 or 1): the lead
    // passes its changes to the input system under this name.
    std::string controlName;
    int player = 0;
    Event<Vec2> onValueChanged;

    Vec2 value() const { return value_; }
    bool isHeld() const { return held_; }

    void onDisable() override;
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    void follow(Vec2 pixel);
    void setValue(Vec2 value);
    Vec2 value_;
    Vec2 handleRest_;
    bool held_ = false;
    int64_t pointerId_ = 0;
};

}  // namespace engine
