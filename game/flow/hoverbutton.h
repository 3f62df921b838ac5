#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class AudioSource;
}

// A control that grows a little under the pointer and shrinks while
// pressed, and clicks when released.
class hoverbutton : public engine::Component, public engine::PointerHandler {
public:
    engine::Ref<engine::AudioSource> clickoffsound;

    void awake() override;
    // A control hidden under the pointer (its click opened another panel)
    // hears no exit: it is back at rest when it shows again.
    void onDisable() override;
    void onPointerEnter(const engine::PointerEvent&) override;
    void onPointerExit(const engine::PointerEvent&) override;
    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;

private:
    void scaleFromRest(float factor);
    // The control's scale when it was first active (depth unused).
    engine::Vec3 resetvector{1.0f, 1.0f, 1.0f};
};
