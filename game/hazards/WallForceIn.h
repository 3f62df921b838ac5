#pragma once
#include "game/common/BotAssistZone.h"

namespace engine {
struct Collider2D;
}

// A zone that lifts the duel bot along a wall it cannot climb: every step
// one of its limbs stays inside while it wants to go up (or while the zone
// itself is marked as a problem spot), its walking stops and its centre is
// pushed up. A weapon lying in the zone stops the lift, so the bot can
// reach the weapon instead of being carried past it.
class WallForceIn : public BotAssistZone {
public:
    bool isProblem = false;
    bool gun = false;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

private:
    static const bool registered_;

    bool noteWeapon(const engine::Collider2D& other, bool inside);
    void lift(AssistedBot& bot);
};
