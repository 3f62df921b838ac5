#pragma once
#include "engine/core/Component.h"

// The trigger at the end of a level: the player reaching it completes the
// level (`levelcomplete` of the level's flow).
class LevelGoal : public engine::Component {
public:
    void onTriggerEnter2D(engine::Collider2D& other) override;
};
