#pragma once
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A clickable control. Content binds calls to its events ("onClick":
// [{"target": ..., "component": ..., "op": ...}]); code adds listeners.
// The target graphic (the object's own by default) is tinted by state:
// normal, highlighted under the pointer, pressed, or disabled. While not
// interactable it raises nothing.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    Event<> onClick;
    Event<> onEnter;
    Event<> onExit;
    Event<> onPress;
    Event<> onRelease;

    bool isHovered() const { return hovered_; }
    bool isPressed() const { return pressed_; }

    void awake() override;
    void onDisable() override;
    void lateUpdate() override;

    void onPointerEnter(const PointerEvent&) override;
    void onPointerExit(const PointerEvent&) override;
    void onPointerDown(const PointerEvent&) override;
    void onPointerUp(const PointerEvent&) override;
    void onPointerClick(const PointerEvent&) override;

private:
    void applyTint();
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine
