#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class EnemyHealth;
class FollowMouse;

// On the campaign player's aim target, beside its `FollowMouse`: the duel
// names no opponent here, so this points the aim at the nearest living
// level enemy's body within `range` (chosen again every `interval`
// seconds), or straight ahead of the player's body when there is none.
class NearestEnemyAim : public engine::Component {
public:
    float range = 14.0f;
    float interval = 0.25f;
    // How far ahead of the body the aim rests with no enemy near.
    float restAhead = 3.0f;

    void start() override;
    void update() override;

private:
    void choose();

    engine::Ref<FollowMouse> aim_;
    engine::Ref<engine::GameObject> body_;
    float untilChoice_ = 0.0f;
    std::vector<EnemyHealth*> enemies_;
};
