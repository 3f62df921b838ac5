#pragma once
#include "game/common/BotAssistZone.h"

namespace engine {
struct Collider2D;
}

// A trigger zone that lifts the duel bot over an obstacle: while the bot's
// limbs stay in it, it stops the bot's walking and pushes its centre up,
// one impulse per physics step however many limbs are inside.
class JumpObstacle : public BotAssistZone {
public:
    // A bot whose target lies well below passes untouched: one stepping
    // down into a hollow toward its opponent is not thrown up against
    // what rises above the hollow.
    bool letsDescend = false;

    void onTriggerStay2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

private:
    static const bool registered_;

    bool pushedThisStep(const AssistedBot& bot) const;

    double pushedAt_ = -1.0;
};
