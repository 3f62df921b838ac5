/*
 * Holds fire until the opponent has been in sight without a break for the reaction time and the
 * barrel's own line reaches him.
 */
#include "game/bots/TriggerDiscipline.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

bool TriggerDiscipline::meets(engine::Vec2 muzzle, engine::Vec2 pointing, const engine::GameObject& opponent,
                              engine::LayerMask mask) {
    if (pointing == engine::Vec2{}) return false;
    const engine::RaycastHit2D hit = engine::Physics2D::raycast(muzzle, pointing.normalized(),
                                                                engine::Physics2D::kMaxCastDistance, mask);
    // Comparing top objects lets a hit on any limb count.
    return hit.collider && &hit.collider->gameObject().transform().root().gameObject() == &opponent;
}

bool TriggerDiscipline::fire(bool inSight, bool meetsNow, float dt) {
    // One frame without sight starts the wait again.
    inSightFor_ = inSight ? inSightFor_ + dt : 0.0f;
    return inSight && meetsNow && inSightFor_ >= kReactionTime;
}
