#pragma once
#include "engine/core/LayerMask.h"
#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
}

// The duel bot's trigger discipline: once the opponent has been in sight for
// a person's reaction time, it fires while its gun's line of fire meets him.
// A ragdoll arm swings under recoil and under the body's own jumps and
// falls; a shot fired while the muzzle points at the ground or the sky is a
// bullet lost from a short magazine.
class TriggerDiscipline {
public:
    // Seconds the opponent must be in sight before the first shot.
    static constexpr float kReactionTime = 0.15f;
    // Whether the first shape on `mask` along `pointing` from `muzzle`
    // belongs to the fighter whose top object is `opponent`. A zero
    // pointing meets nothing.
    static bool meets(engine::Vec2 muzzle, engine::Vec2 pointing, const engine::GameObject& opponent,
                      engine::LayerMask mask);

    // Whether to fire this frame, given whether the opponent is in sight,
    // whether the line of fire meets him, and the frame's length.
    bool fire(bool inSight, bool meetsNow, float dt);

private:
    float inSightFor_ = 0.0f;
};
