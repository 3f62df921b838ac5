/*
 * Steers the FollowMouse beside it at the nearest living enemy. The choice runs on a timer, while
 * the resting point is refreshed each frame because the body moves. Both halves meet in player2:
 * choose sets or clears it, and update writes a position only while it is empty.
 */
#include "game/campaign/NearestEnemyAim.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/common/ObjectNames.h"
#include "game/health/EnemyHealth.h"
#include "game/ragdoll/FollowMouse.h"

using engine::Vec2;

namespace {
const auto nearestEnemyAimRegistration = engine::registerComponent<NearestEnemyAim>("NearestEnemyAim")
                                             .field("range", &NearestEnemyAim::range)
                                             .field("interval", &NearestEnemyAim::interval)
                                             .field("restAhead", &NearestEnemyAim::restAhead);
}  // namespace

void NearestEnemyAim::start() {
    aim_ = getComponent<FollowMouse>();
    engine::Transform* root = transform().parent();
    engine::Transform* body = root ? root->find(ObjectNames::Body) : nullptr;
    body_ = body ? &body->gameObject() : nullptr;
}

void NearestEnemyAim::update() {
    untilChoice_ -= engine::Time::deltaTime();
    // The timer starts at zero, so the first update already chooses.
    if (untilChoice_ <= 0.0f) {
        untilChoice_ = interval;
        choose();
    }
    if (aim_ && !aim_->player2 && body_) aim_->position = body_->transform().position() + Vec2{restAhead, 0.0f};
}

void NearestEnemyAim::choose() {
    if (!aim_ || !body_) return;
    const Vec2 from = body_->transform().position();
    enemies_.clear();
    gameObject().runtime().findObjectsOfType(enemies_);
    engine::GameObject* best = nullptr;
    // Starting from range makes it the cutoff. With range 14, bodies at 9, 6 and 11 give 6, and
    // one at exactly 14 is not picked.
    float bestDistance = range;
    for (EnemyHealth* enemy : enemies_) {
        if (enemy->health <= 0.0f) continue;
        engine::Transform* body = enemy->transform().find(ObjectNames::FighterBody);
        if (!body) continue;
        const float d = Vec2::distance(from, body->position());
        if (d >= bestDistance) continue;
        bestDistance = d;
        best = &body->gameObject();
    }
    // Writing null when nobody qualified drops the old target and lets update rest the aim ahead.
    aim_->player2 = best;
}
