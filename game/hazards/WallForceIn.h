#pragma once
#include "game/common/BotAssistZone.h"

namespace engine {
struct Collider2D;
}

// A zone that lifts the duel bot along a wall it cannot climb: every step
// one of its limbs stays inside while it wants to go up (or while the zone
// itself is marked as a problem spot), its walking stops and its centre is
// pushed up. A lift the bot uses because it wants up holds its walking
// until the next step, so it rises beside the wall instead of walking into
// it; a problem spot (a hook at a ledge's lip, which lifts whoever touches
// it) only stops the current command, so a bot that passes the lip on its
// way elsewhere walks on instead of being held there. A weapon lying in
// the zone stops the lift, so the bot can reach the weapon instead of
// being carried past it. A problem spot orders up no bot whose target lies
// well below it: one that drops off a ledge toward its opponent or a
// weapon on the ground falls through the hook at the ledge's end.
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
