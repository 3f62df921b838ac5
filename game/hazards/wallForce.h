#pragma once
#include "game/common/BotAssistZone.h"

namespace engine {
struct Collision2D;
}

// A wall that helps the duel bot up: when one of the bot's limbs begins to
// touch it, the bot's centre gets an upward force for one step.
class wallForce : public BotAssistZone {
public:
    void onCollisionEnter2D(const engine::Collision2D& contact) override;

private:
    static const bool registered_;
};
