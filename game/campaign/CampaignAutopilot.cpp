/*
 * Steers the campaign's player by probing the scene and feeding the input system. Each drive call
 * refreshes the cached parts of the fighter, takes a View of body, feet and ground contact, then
 * decides on firing, walking and jumping and hands the result to setFire and steer. The physics
 * rays use layer masks built once in the constructor. The timers advance by the frame's delta time
 * inside drive, so it is meant to run once a frame.
 */
#include "game/campaign/CampaignAutopilot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/common/ObjectNames.h"
#include "game/health/EnemyHealth.h"
#include "game/ragdoll/Flopkin.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Interact.h"

using engine::Vec2;

namespace {

constexpr std::string_view kMove = "move";
constexpr std::string_view kFire = "fire";
constexpr std::string_view kHand = "Root/LowerArmR/Interact";
// A standing fighter's body centre is this high above its feet.
constexpr float kBodyHeight = 1.85f;
// Stick deflection when walking (full = 18 units/s).
constexpr float kWalk = 0.5f;
// It fires at an enemy nearer than this ahead, standing still while the
// enemy is nearer than kStandWithin.
constexpr float kFireRange = 10.0f;
constexpr float kStandWithin = 8.0f;
// Firing this long from one place without a kill: walk on while firing.
constexpr float kStandLimit = 6.0f;
// Enemies this far behind or above and below do not count.
constexpr float kBehind = 1.0f;
constexpr float kHeightBand = 5.0f;
constexpr float kEnemyScanSeconds = 0.5f;
// What makes it jump: something at the shins within kStepReach (that a
// jump clears), no floor under a point kGapReach ahead, a hazard starting
// within kHazardFrom..kHazardTo ahead near the feet.
constexpr float kShin = 0.3f;
constexpr float kStepReach = 1.2f;
constexpr float kJumpClears = 3.2f;
constexpr float kGapReach = 1.4f;
constexpr float kFloorProbe = 3.0f;
constexpr float kHazardFrom = 0.6f;
constexpr float kHazardTo = 2.4f;
constexpr float kHazardHeights[] = {-0.4f, 0.3f, 1.2f};
// Walking and getting nowhere this long: jump.
constexpr float kStuckSeconds = 0.8f;
constexpr float kProgress = 0.2f;

}  // namespace

CampaignAutopilot::CampaignAutopilot(int player) : player_(player) {
    const auto& project = engine::ProjectSettings::current();
    solid_.bits = project.maskOf({"Default", "Ground", "Wall"});
    hazards_.bits = project.maskOf({"Hazard", "HazardMoving", "DamageZone"});
    // clearShot needs its ray to hit the enemy itself, so this mask adds Player2 to the solid
    // layers.
    sight_.bits = project.maskOf({"Default", "Ground", "Wall", "Player2"});
}

// Looks the parts up again only when the fighter changes or its body is gone, and restarts the
// scan and stuck timers so that nothing measured on the previous fighter carries over.
void CampaignAutopilot::resolve(engine::GameObject& fighter) {
    if (fighter_.get() == &fighter && body_) return;
    fighter_ = &fighter;
    engine::Transform* body = fighter.transform().find(ObjectNames::FighterBody);
    engine::Transform* hand = fighter.transform().find(kHand);
    body_ = body ? &body->gameObject() : nullptr;
    hand_ = hand ? hand->gameObject().getComponent<Interact>() : nullptr;
    creature_ = fighter.getComponent<Flopkins::Flopkin>();
    // Zero makes the next nearestEnemyAhead call rebuild the enemy list at once instead of waiting
    // out the interval.
    untilEnemyScan_ = 0.0f;
    stuckFor_ = 0.0f;
    progressX_ = body_ ? body_->transform().position().x : 0.0f;
}

void CampaignAutopilot::drive(engine::GameObject& fighter) {
    resolve(fighter);
    if (!body_ || !creature_) return release();
    View view;
    view.body = body_->transform().position();
    view.feet = view.body.y - kBodyHeight;
    view.grounded = creature_->isGrounded;

    const engine::GameObject* held = hand_ ? hand_->currentInteractable.get() : nullptr;
    const Gun* gun = held ? held->getComponent<Gun>() : nullptr;
    engine::GameObject* enemy = nearestEnemyAhead(view);
    // With no enemy the distance is set to the range itself, which fails the strict comparison
    // below.
    const float ahead = enemy ? enemy->transform().position().x - view.body.x : kFireRange;
    const bool shooting = gun && enemy && ahead < kFireRange && clearShot(*gun, *enemy);
    setFire(shooting);
    // Counts unbroken shooting and drops to zero on the first frame without it. With an enemy held
    // 7 units ahead the fighter stands for 6 s, then walks on while still firing; at 9 units it
    // fires and walks from the start.
    standingFor_ = shooting ? standingFor_ + engine::Time::deltaTime() : 0.0f;
    const bool walking = !(shooting && ahead < kStandWithin && standingFor_ < kStandLimit);
    // stuck changes its own timer, so the order of these tests matters: time without progress is
    // counted only on the ground, while walking and when mustJump found no reason to jump.
    const bool jump = view.grounded && (mustJump(view) || (walking && stuck(view)));
    steer(walking ? kWalk : 0.0f, jump);
}

// The nearest living enemy ahead, from a list of the level's enemies
// gathered twice a second.
engine::GameObject* CampaignAutopilot::nearestEnemyAhead(const View& view) {
    untilEnemyScan_ -= engine::Time::deltaTime();
    if (untilEnemyScan_ <= 0.0f) {
        untilEnemyScan_ = kEnemyScanSeconds;
        enemies_.clear();
        fighter_->runtime().findObjectsOfType(enemies_);
    }
    engine::GameObject* best = nullptr;
    float bestAhead = 1e9f;
    for (EnemyHealth* enemy : enemies_) {
        if (!enemy || enemy->health <= 0.0f) continue;
        engine::Transform* body = enemy->transform().find(ObjectNames::FighterBody);
        if (!body) continue;
        const Vec2 at = body->position();
        const float ahead = at.x - view.body.x;
        // The distance is signed, so an enemy 0.5 behind (-0.5) is preferred to one 3 ahead, while
        // one 1.5 behind is skipped.
        if (ahead < -kBehind || std::fabs(at.y - view.body.y) > kHeightBand || ahead >= bestAhead) continue;
        bestAhead = ahead;
        best = &body->gameObject();
    }
    return best;
}

// Nothing solid between the muzzle and the enemy's body.
bool CampaignAutopilot::clearShot(const Gun& gun, engine::GameObject& enemyBody) const {
    const engine::GameObject* muzzle = gun.startPosition.get();
    if (!muzzle) return false;
    const engine::RaycastHit2D hit =
        engine::Physics2D::linecast(muzzle->transform().position(), enemyBody.transform().position(), sight_);
    // The limbs are separate objects, so the roots are compared: a hit on any part of the enemy
    // counts as clear. A wall in between has another root, and a ray that hits nothing counts as
    // blocked.
    return hit && &hit.collider->transform().root() == &enemyBody.transform().root();
}

bool CampaignAutopilot::mustJump(const View& view) const {
    return stepAhead(view) || gapAhead(view) || hazardAhead(view);
}

// Compares a low and a high ray. A block 1 unit tall stops the ray at 0.3 but not the one at 3.2,
// so it is jumped; a wall 4 units tall stops both and is left to the stuck timer.
bool CampaignAutopilot::stepAhead(const View& view) const {
    return engine::Physics2D::raycast({view.body.x, view.feet + kShin}, {1.0f, 0.0f}, kStepReach, solid_) &&
           !engine::Physics2D::raycast({view.body.x, view.feet + kJumpClears}, {1.0f, 0.0f}, kStepReach, solid_);
}

// The probe starts 0.5 above the feet and reaches 3 down, so floor up to 2.5 below the feet still
// counts. A drop of 2 is walked off, a drop of 3 is jumped.
bool CampaignAutopilot::gapAhead(const View& view) const {
    const Vec2 probe{view.body.x + kGapReach, view.feet + 0.5f};
    return !engine::Physics2D::raycast(probe, {0.0f, -1.0f}, kFloorProbe, solid_);
}

// Each ray covers the stretch from 0.6 to 2.4 ahead, 1.8 long. The one at -0.4 runs below foot
// level and finds hazards sunk into the floor.
bool CampaignAutopilot::hazardAhead(const View& view) const {
    for (float height : kHazardHeights) {
        const Vec2 from{view.body.x + kHazardFrom, view.feet + height};
        if (engine::Physics2D::raycast(from, {1.0f, 0.0f}, kHazardTo - kHazardFrom, hazards_)) return true;
    }
    return false;
}

// Only a gain of more than 0.2 to the right counts as progress: from x = 10 the body has to pass
// 10.2 within 0.8 s. Being pushed back does not lower the mark until the timer runs out, after
// which both restart, so two such jumps are at least 0.8 s apart.
bool CampaignAutopilot::stuck(const View& view) {
    if (view.body.x > progressX_ + kProgress) {
        progressX_ = view.body.x;
        stuckFor_ = 0.0f;
        return false;
    }
    stuckFor_ += engine::Time::deltaTime();
    if (stuckFor_ < kStuckSeconds) return false;
    stuckFor_ = 0.0f;
    progressX_ = view.body.x;
    return true;
}

// Walking and jumping share the one "move" value, x for the stick and y = 1 for the jump. It is
// sent only when it differs from sent_, which therefore has to match what the input system holds
// for this player.
void CampaignAutopilot::steer(float x, bool jump) {
    const Vec2 value{x, jump ? 1.0f : 0.0f};
    if (value == sent_) return;
    sent_ = value;
    engine::InputSystem::current().setActionValue(player_, kMove, value);
}

void CampaignAutopilot::setFire(bool down) {
    if (down == fireDown_) return;
    fireDown_ = down;
    engine::InputSystem::current().setActionValue(player_, kFire, down ? Vec2{1.0f, 0.0f} : Vec2{});
}

// Goes through the same change checks, so calling it every frame sends nothing once the controls
// are at rest.
void CampaignAutopilot::release() {
    steer(0.0f, false);
    setFire(false);
}
