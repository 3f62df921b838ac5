#pragma once
#include "game/common/BotAssistZone.h"

namespace engine {
struct Collider2D;
}

// A zone that pushes the duel bot away to the left where it would stick
// against a wall: every step one of its limbs stays inside, its walking
// stops and its centre gets a leftward force.
class wallL_R : public BotAssistZone {
public:
    void onTriggerStay2D(engine::Collider2D& other) override;

private:
    static const bool registered_;
};
