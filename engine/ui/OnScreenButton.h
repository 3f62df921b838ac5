#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// An on-screen control held down by a pointer (the fire button): pressed
// from press to release, or until it goes away.
class OnScreenButton : public Component, public PointerHandler {
public:
    // The on-screen control this feeds, for player (0 or 1): the lead
    // passes its changes to the input system under this name.
    std::string controlName;
    int player = 0;
    Event<> onPress;
    Event<> onRelease;

    bool isPressed() const { return pressed_; }

    void onDisable() override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;

private:
    void set(bool pressed);
    bool pressed_ = false;
};

}  // namespace engine
