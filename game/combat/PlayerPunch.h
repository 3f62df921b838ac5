#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {
struct Collision2D;
}
namespace Flopkins {
class FlopkinController;
}
class HandSlot;

// The fist of an unarmed fighter. Its contact with a level enemy shoves the
// enemy and shows the controller's punch flash, at most once per interval
// and only while the controller's punch timer runs (which it does from the
// start of a fight, once) and the hand holds nothing. The shove depends on
// where in the world the punch lands, not on the direction of the blow.
class PlayerPunch : public engine::Component {
public:
    engine::Ref<Flopkins::FlopkinController> flopkinController;
    // A punch is ready.
    bool workonce = true;
    // Seconds until the next punch is ready.
    float workoncecounter = 0.0f;
    // Seconds between punches.
    float workoncecounterreturn = 0.0f;
    engine::Ref<HandSlot> ınteract;
    engine::Vec2 hitposition{};
    float punchforce = 10.0f;

    void start() override;
    void update() override;
    void onCollisionEnter2D(const engine::Collision2D& contact) override;

private:
    static const bool registered_;

    bool canPunch(const engine::GameObject& other) const;
    void punch(const engine::Collision2D& contact);
};
