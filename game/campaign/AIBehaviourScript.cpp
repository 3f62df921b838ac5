/*
 * Runs the enemy on a few flags carried from one physics step to the next. `fixedUpdate` first
 * aims the arm, uses the held item and walks, based on the `playerup`, `enemyseen` and
 * `keepmoving` values it finds; the sight ray comes last and may change those flags for the
 * following step. Walking sets the facing, and the facing decides which way the ray looks.
 * `update` runs the timers down and hands the facing to the animator. `playerSighted`,
 * `playerLost` and `offattack` let other code change the same state.
 */
#include "game/campaign/AIBehaviourScript.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/campaign/GameManagement.h"
#include "game/common/ObjectNames.h"
#include "game/common/Tags.h"
#include "game/health/EnemyHealth.h"
#include "game/ragdoll/RagdollLimb.h"
#include "game/weapons/IInteractable.h"
#include "game/weapons/Interact.h"

using engine::Vec2;

namespace {

constexpr float kFindPlayerDelay = 0.5f;
constexpr float kFirstJumpWait = 0.3f;
constexpr float kJumpCooldown = 4.0f;
// With the default `jumpForce` of 200 the upward impulse is 200 / 1.5, about 133.
constexpr float kJumpDivisor = 1.5f;
// The player counts as above when its body is this much higher.
constexpr float kAbove = 1.4f;
constexpr float kSightLength = 20.0f;
constexpr float kRaisedRayLift = 0.15f;
// Rise per unit sideways: 10 units out, the ray is 3 units higher than where it started, an angle
// of about 17 degrees.
constexpr float kRaisedRaySlope = 0.3f;
// The arm must be raised past these angles to fire: about -95..-115
// degrees (read as 245..265) facing left, 95..115 facing right.
constexpr float kArmRaisedLeft = 180.0f;
constexpr float kArmRaisedRight = 45.0f;
constexpr float kArmLevel = 95.0f;
constexpr float kArmHigh = 115.0f;
constexpr float kKickSpeedFactor = 25.0f;
constexpr float kKickRise = 0.1f;
constexpr float kEffectSeconds = 0.1f;

// Lands on exactly 0 instead of passing it: 0.01 left and a frame of 0.016 gives 0, not -0.006.
// `raiseDust` and `jump` compare their counters with 0 exactly, so a plain subtraction would block
// them for good.
void clampToZero(float& counter, float dt) { counter = std::max(0.0f, counter - dt); }

}  // namespace

// `start` passes the name "findplayer" to `invoke`, so that string and the op name here have to
// stay the same. `animator`, `enemyHealth`, `gameManagement` and `rightShin_` are not registered
// because `awake` and `start` look them up.
const bool AIBehaviourScript::registered_ = [] {
    using Self = AIBehaviourScript;
    engine::registerComponent<Self>("AIBehaviourScript")
        .field("movementSpeed", &Self::movementSpeed)
        .field("movementLerpFactor", &Self::movementLerpFactor)
        .field("armr", &Self::armr)
        .field("jumpForce", &Self::jumpForce)
        .field("rb", &Self::rb)
        .field("rb2", &Self::rb2)
        .field("ınteract", &Self::ınteract)
        .field("enemyattack", &Self::enemyattack)
        .field("bodytransform", &Self::bodytransform)
        .field("moverightbool", &Self::moverightbool)
        .field("moveleftbool", &Self::moveleftbool)
        .field("jumpcounter", &Self::jumpcounter)
        .field("newtargetname", &Self::newtargetname)
        .field("attacktrue", &Self::attacktrue)
        .field("runhp", &Self::runhp)
        .field("canpunch", &Self::canpunch)
        .field("walkparticle", &Self::walkparticle)
        .field("punchparticle", &Self::punchparticle)
        .field("armtransform", &Self::armtransform)
        .field("walksound", &Self::walksound)
        .field("feet", &Self::feet)
        .field("particlecounter", &Self::particlecounter)
        .field("particlecounterreturn", &Self::particlecounterreturn)
        .field("groundlimb", &Self::groundlimb)
        .field("layerMask", &Self::layerMask)
        .field("targetint", &Self::targetint)
        .field("idchangevalue", &Self::idchangevalue)
        .field("nextID", &Self::nextID)
        .field("points", &Self::points)
        .field("enemyseen", &Self::enemyseen)
        .field("playerparent", &Self::playerparent)
        .field("playerbody", &Self::playerbody)
        .field("playerup", &Self::playerup)
        .field("keepmoving", &Self::keepmoving)
        .field("enemyseencounter", &Self::enemyseencounter)
        .op("findplayer", &Self::findplayer)
        .op("movetonextpoint", &Self::movetonextpoint)
        .op("moveleft", &Self::moveleft)
        .op("moveright", &Self::moveright)
        .op("OnAim", &Self::OnAim)
        .op("OnAttack", &Self::OnAttack)
        .op("jump", &Self::jump)
        .op("offattack", &Self::offattack)
        .op("kick", &Self::kick)
        .op("punchparticleinitiate", &Self::punchparticleinitiate)
        .op("UpdateAnimations", &Self::UpdateAnimations)
        .op("newtarget", &Self::newtarget)
        .op("settarget", &Self::settarget)
        .op("targetexceptnow", &Self::targetexceptnow)
        .op("newequipable", &Self::newequipable)
        .op("newequipableexceptnow", &Self::newequipableexceptnow);
    return true;
}();

void AIBehaviourScript::awake() {
    animator = getComponent<engine::Animator>();
    enemyHealth = getComponent<EnemyHealth>();
    // Keeps the full dust interval before `update` starts counting `particlecounter` down;
    // `raiseDust` reloads from this copy.
    particlecounterreturn = particlecounter;
    engine::Transform* rig = transform().child(0);
    engine::Transform* shin = rig ? rig->find(ObjectNames::LowerLegR) : nullptr;
    rightShin_ = shin ? shin->gameObject().getComponent<RagdollLimb>() : nullptr;
}

void AIBehaviourScript::start() {
    enemyseencounterreturn = enemyseencounter;
    // Replaces whatever value the field held, so the first jump is possible 0.3 seconds after the
    // start.
    jumpcounter = kFirstJumpWait;
    engine::GameObject* flow = gameObject().runtime().find(ObjectNames::GameManagement);
    gameManagement = flow ? flow->getComponent<GameManagement>() : nullptr;
    // Looks the player up again half a second later, replacing the body found below. Until a body
    // is found, `chase` and `playerAbove` do nothing with it and the patrol goes on.
    invoke("findplayer", kFindPlayerDelay);
    moverightbool = false;
    playerbody = gameObject().runtime().findWithTag(Tags::BodyPlayer);
}

void AIBehaviourScript::findplayer() {
    playerparent = gameObject().runtime().find(ObjectNames::CampaignPlayer);
    playerbody = gameObject().runtime().findWithTag(Tags::BodyPlayer);
}

// An enemy without an `EnemyHealth` component counts as alive.
bool AIBehaviourScript::alive() const { return !enemyHealth || enemyHealth->health > 0.0f; }

engine::GameObject* AIBehaviourScript::heldItem() const {
    return ınteract ? ınteract->currentInteractable.get() : nullptr;
}

void AIBehaviourScript::faceLeft() {
    moverightbool = false;
    moveleftbool = true;
}

void AIBehaviourScript::faceRight() {
    moverightbool = true;
    moveleftbool = false;
}

void AIBehaviourScript::update() {
    const float dt = engine::Time::deltaTime();
    if (enemyseen) {
        if (enemyseencounter > 0.0f) enemyseencounter -= dt;
    } else {
        enemyseencounter = enemyseencounterreturn;
    }
    clampToZero(particlecounter, dt);
    clampToZero(jumpcounter, dt);
    UpdateAnimations();
}

// With neither facing flag set, the animator keeps the values it was last given.
void AIBehaviourScript::UpdateAnimations() {
    if (!animator) return;
    if (moverightbool) {
        animator->setBool("WalkR", true);
        animator->setBool("WalkL", false);
    }
    if (moveleftbool) {
        animator->setBool("WalkR", false);
        animator->setBool("WalkL", true);
    }
}

// Aiming comes before looking, so a change of `playerup` reaches the arm one step later. At most
// one look runs per step, because the two facings exclude each other and neither look turns the
// enemy round. Aiming has no `alive` test, while attacking, walking and looking do.
void AIBehaviourScript::fixedUpdate() {
    if (heldItem()) OnAim();
    if (attacktrue && alive()) OnAttack();
    if (!enemyseen) movetonextpoint();
    if (enemyseen) chase();
    if (facingLeft() && alive()) lookLeft();
    if (facingRight() && alive()) lookRight();
}

// Exactly one of the two calls in a branch walks. While `keepmoving` is set, `movetonextpoint`
// carries on in the patrol direction, even away from the player; once it is cleared, that call
// returns at once and the enemy walks toward the player. At equal x it does not walk.
void AIBehaviourScript::chase() {
    if (!bodytransform || !playerbody) return;
    const float self = bodytransform->transform().position().x;
    const float target = playerbody->transform().position().x;
    if (self > target) {
        if (!keepmoving) moveleft();
        movetonextpoint();
    } else if (self < target) {
        if (!keepmoving) moveright();
        movetonextpoint();
    }
}

bool AIBehaviourScript::playerAbove() const {
    return bodytransform && playerbody &&
           playerbody->transform().position().y > bodytransform->transform().position().y + kAbove;
}

// Brings the rotation into the range from 0 to 360, since `fmod` keeps the sign: -95 becomes 265,
// and -455 gives -95 and then 265 too. The thresholds in the look methods rely on this range.
float AIBehaviourScript::armAngle() const {
    if (!armr) return 0.0f;
    const float a = std::fmod(armr->transform().rotation(), 360.0f);
    return a < 0.0f ? a + 360.0f : a;
}

// Without an arm object the record is empty, which the look methods treat as a ray that met
// nothing.
engine::RaycastHit2D AIBehaviourScript::sight(Vec2 direction, float rise) const {
    if (!armr) return {};
    const Vec2 from = armr->transform().position() + Vec2{0.0f, rise};
    return engine::Physics2D::raycast(from, direction, kSightLength, layerMask);
}

namespace {
// The collider is read only after the hit itself has tested true, so the order of the two
// conditions matters.
bool seesPlayer(const engine::RaycastHit2D& hit) {
    return hit && hit.collider->gameObject().compareTag(Tags::Player);
}
}  // namespace

// Fires, and from then on chases; the facing changes only once the patrol
// has stopped, unless the caller turns anyway.
void AIBehaviourScript::attackOnSight(bool turnUnlessMoving, bool facing) {
    OnAttack();
    enemyseen = true;
    if (turnUnlessMoving && keepmoving) return;
    if (facing) faceRight();
    else faceLeft();
}

void AIBehaviourScript::lookLeft() {
    if (playerAbove()) {
        playerup = true;
        const engine::RaycastHit2D hit = sight({-1.0f, kRaisedRaySlope}, kRaisedRayLift);
        if (seesPlayer(hit) && armAngle() > kArmRaisedLeft) {
            attackOnSight(false, false);
            // Ends the patrol, so from the next step `chase` walks toward the player's side.
            keepmoving = false;
        }
        return;
    }
    playerup = false;
    const engine::RaycastHit2D hit = sight({-1.0f, 0.0f}, 0.0f);
    if (seesPlayer(hit) && armAngle() > kArmRaisedLeft) attackOnSight(true, false);
    // Only a ray that meets nothing at all ends the chase and resumes the patrol. One stopped by
    // something other than the player prevents the shot but leaves `enemyseen` and `keepmoving` as
    // they were.
    if (!hit) {
        enemyseen = false;
        keepmoving = true;
    }
}

void AIBehaviourScript::lookRight() {
    if (playerAbove()) {
        playerup = true;
        const engine::RaycastHit2D hit = sight({1.0f, kRaisedRaySlope}, kRaisedRayLift);
        if (!hit) enemyseen = false;
        if (seesPlayer(hit) && armAngle() > kArmRaisedRight) {
            keepmoving = false;
            attackOnSight(false, true);
        }
        return;
    }
    playerup = false;
    const engine::RaycastHit2D hit = sight({1.0f, 0.0f}, 0.0f);
    if (seesPlayer(hit) && armAngle() > kArmRaisedRight) attackOnSight(true, true);
    if (!hit) {
        enemyseen = false;
        keepmoving = true;
    }
}

void AIBehaviourScript::movetonextpoint() {
    if (!keepmoving) return;
    if (targetint == 1) moveleft();
    if (targetint == 2) moveright();
}

void AIBehaviourScript::moveleft() { walk(-1.0f); }

void AIBehaviourScript::moveright() { walk(1.0f); }

// Sets the facing as well as the speed, so a walk also decides the next look and the arm's side. A
// dead enemy keeps both unchanged.
void AIBehaviourScript::walk(float direction) {
    if (!alive()) return;
    if (direction < 0.0f) faceLeft();
    else faceRight();
    if (rb) {
        const Vec2 v = rb->velocity();
        // Share of the gap to the target speed closed in this step. With a step of 0.02 and a
        // factor of 25 it is 0.5, so from rest toward 2.5 the speed goes 1.25, then 1.875. The
        // clamp stops a long step from overshooting. The target repeats `v.y`, which leaves
        // falling and jumping alone.
        const float t = engine::math::clamp(engine::Time::deltaTime() * float(movementLerpFactor), 0.0f, 1.0f);
        rb->setVelocity(v + (Vec2{direction * movementSpeed, v.y} - v) * t);
    }
    raiseDust();
}

void AIBehaviourScript::raiseDust() {
    if (particlecounter != 0.0f || !rightShin_ || !rightShin_->isGrounded) return;
    // Restarted before the `feet` test, so the interval runs even when there is no place to put
    // the dust.
    particlecounter = particlecounterreturn;
    if (!feet) return;
    if (engine::GameObject* dust = engine::instantiate(walkparticle, feet->transform().position(), 0.0f))
        dust->runtime().destroy(dust, kEffectSeconds);
}

void AIBehaviourScript::OnAim() {
    engine::GameObject* anchor = ınteract ? ınteract->parent.get() : nullptr;
    // The limb to turn is found on the parent of the hand's anchor object; if a link is missing,
    // the arm is left as it is.
    engine::Transform* arm = anchor ? anchor->transform().parent() : nullptr;
    RagdollLimb* limb = arm ? arm->gameObject().getComponent<RagdollLimb>() : nullptr;
    if (!limb) return;
    const float raised = playerup ? kArmHigh : kArmLevel;
    if (facingLeft()) limb->muscleRotation = -raised;
    if (facingRight()) limb->muscleRotation = raised;
}

void AIBehaviourScript::OnAttack() {
    engine::GameObject* item = heldItem();
    IInteractable* use = item ? item->getComponent<IInteractable>() : nullptr;
    if (use && attacktrue) use->interactbot();
    // Fetched again because the first use may change what is held. While `attacktrue` is set, one
    // call uses the item twice; otherwise once.
    item = heldItem();
    use = item ? item->getComponent<IInteractable>() : nullptr;
    if (use) use->interactbot();
}

void AIBehaviourScript::jump() {
    if (!groundlimb || !groundlimb->isGrounded || jumpcounter != 0.0f) return;
    jumpcounter = kJumpCooldown;
    if (rb) rb->addForce({0.0f, float(jumpForce) / kJumpDivisor}, engine::ForceMode2D::Impulse);
}

// Works only with empty hands; with an item held, `canpunch` stays set for a later call. Otherwise
// the flag is used up, even if no clear facing means no push.
void AIBehaviourScript::kick() {
    if (heldItem()) return;
    if (canpunch && rb2) {
        const float side = facingRight() ? 1.0f : facingLeft() ? -1.0f : 0.0f;
        const Vec2 v = rb2->velocity();
        // Twice the walking rate: a step of 0.02 with a factor of 25 gives 1, so the limb takes
        // the full kick speed at once, 2.5 * 25 = 62.5 sideways by default.
        const float t = engine::math::clamp(2.0f * engine::Time::deltaTime() * float(movementLerpFactor), 0.0f, 1.0f);
        if (side != 0.0f) rb2->setVelocity(v + (Vec2{side * movementSpeed * kKickSpeedFactor, kKickRise} - v) * t);
    }
    canpunch = false;
}

void AIBehaviourScript::punchparticleinitiate() {
    if (!armtransform) return;
    engine::GameObject* effect = engine::instantiate(punchparticle, armtransform->transform().position(), 0.0f,
                                                     armtransform.get());
    if (effect) effect->runtime().destroy(effect, kEffectSeconds);
}

void AIBehaviourScript::offattack() {
    attacktrue = false;
    enemyseen = false;
}

void AIBehaviourScript::playerSighted() {
    attacktrue = true;
    enemyseen = true;
}

// Leaves `attacktrue` set, so `fixedUpdate` goes on using the held item until that flag is
// cleared, as `offattack` does.
void AIBehaviourScript::playerLost() { enemyseen = false; }
