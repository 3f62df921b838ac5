#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class PlayerHealth;

// On the campaign player: tells the level's flow (`ondead`) once the
// player's health has handled its death, which the health reports only
// for the duel's fighters.
class PlayerDeathReport : public engine::Component {
public:
    void start() override;
    void update() override;

private:
    engine::Ref<PlayerHealth> health_;
    bool reported_ = false;
};
