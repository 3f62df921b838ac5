/*
 * Plays a ragdoll fighter: it looks for a free weapon, makes its way there, then follows the
 * opponent, keeps its distance and shoots. Routines choose the weapon, `update` turns the current
 * target into a command in `moveVector`, and `fixedUpdate` turns that command into gravity scales,
 * walking velocity and jump impulses. `hasWeapon` decides whether the weapon or the opponent is
 * the target. `moveVector` keeps its value between frames, so a command lasts until something
 * overwrites it or, for a jump, until the motor uses it up.
 */
#include "game/bots/aiControl.h"

#include <cmath>
#include <limits>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/FeedbackPlayer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventStream.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bots/TriggerDiscipline.h"
#include "game/common/ObjectNames.h"
#include "game/common/Tags.h"
#include "game/health/PlayerHealth.h"
#include "game/ragdoll/Flopkin.h"
#include "game/ragdoll/FlopkinController.h"
#include "game/ragdoll/RagdollLimb.h"
#include "game/ragdoll/wallControl.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Interact.h"

using engine::Vec2;

namespace {

constexpr float kRunDelay = 1.5f;
constexpr float kAiFinderWait = 0.1f;
constexpr float kAiCheckerWait = 0.2f;
// Counted from the first jump; until it has passed, the second jump cannot fire.
constexpr float kSecondJumpArmWait = 0.4f;
constexpr float kHopWaitMin = 0.05f;
constexpr float kHopWaitMax = 0.1f;
constexpr float kWeaponHopFactor = 0.4f;
constexpr float kEnemyHopFactor = 0.3f;
constexpr float kTopRayLength = 1.5f;
// The side lines end at fixed world points, not relative to the body.
constexpr Vec2 kRightLineEnd{15.0f, 0.0f};
constexpr Vec2 kLeftLineEnd{-15.0f, 0.0f};
// The motor only tests whether `moveVector.y` is above zero, so requests of 50, 10 and 1 lead to
// the same jump; its strength comes from `jumpForce`.
constexpr float kStepJumpRequest = 50.0f;
constexpr float kSideStepJumpRequest = 10.0f;
constexpr float kRecoveryJumpRequest = 1.0f;
constexpr float kDashFactor = 20.0f;
constexpr float kDashHeight = 1.5f;
constexpr float kFirstJumpHeight = 3.0f;
constexpr float kClimbHeight = 2.0f;
constexpr float kAboveHeight = 1.0f;
// The bot settles this far to the right of the opponent it follows.
constexpr float kFollowOffset = 3.0f;
constexpr float kSlowRise = 9.0f;
constexpr float kFastRise = 13.0f;
constexpr float kFastRiseGravityFactor = 4.0f;
constexpr int kRightSide = 2;
constexpr int kLeftSide = 1;

bool hitTagged(const engine::RaycastHit2D& hit, std::string_view tag) {
    return hit.collider && hit.collider->gameObject().compareTag(tag);
}

Vec2 positionOf(const engine::GameObject& object) { return object.transform().position(); }

}  // namespace

// Initialising this static runs the registration. `ınteract` is written with a dotless i both in
// the string and in the member, so typing a plain i names something else.
const bool aiControl::registered_ = [] {
    engine::registerComponent<aiControl>("aiControl")
        .field("hitBot", &aiControl::hitBot)
        .field("followMultiplier", &aiControl::followMultiplier)
        .field("movefloat", &aiControl::movefloat)
        .field("jumpFloat", &aiControl::jumpFloat)
        .field("whatisRay", &aiControl::whatisRay)
        .field("minGunDistance", &aiControl::minGunDistance)
        .field("maxGunDistance", &aiControl::maxGunDistance)
        .field("playercontroller", &aiControl::playercontroller)
        .field("weaponScript", &aiControl::weaponScript)
        .field("inWork", &aiControl::inWork)
        .field("enemyBody", &aiControl::enemyBody)
        .field("groundRayLength", &aiControl::groundRayLength)
        .field("goUp", &aiControl::goUp)
        .field("whatMoveX", &aiControl::whatMoveX)
        .field("ınteract", &aiControl::ınteract)
        .field("raycastLayerMask", &aiControl::raycastLayerMask)
        .field("enemySightLayerMask", &aiControl::enemySightLayerMask)
        .field("bodyTransform", &aiControl::bodyTransform)
        .field("topRayStartTransform", &aiControl::topRayStartTransform)
        .field("RayRight", &aiControl::RayRight)
        .field("RayLeft", &aiControl::RayLeft)
        .field("jumpRPos", &aiControl::jumpRPos)
        .field("jumpLPos", &aiControl::jumpLPos)
        .field("groundPos", &aiControl::groundPos)
        .field("inJump", &aiControl::inJump)
        .field("jumpDelay", &aiControl::jumpDelay)
        .field("speed", &aiControl::speed)
        .field("moveVector", &aiControl::moveVector)
        .field("lerpRot", &aiControl::lerpRot)
        .field("centerOfMass", &aiControl::centerOfMass)
        .field("meleeweapon", &aiControl::meleeweapon)
        .field("inmoveWeapon", &aiControl::inmoveWeapon)
        .field("inmoveEnemy", &aiControl::inmoveEnemy)
        .field("dead", &aiControl::dead)
        .field("horizontalMove", &aiControl::horizontalMove)
        .field("creature", &aiControl::creature)
        .field("movementSpeed", &aiControl::movementSpeed)
        .field("jumpMovementSpeed", &aiControl::jumpMovementSpeed)
        .field("groundGravityScale", &aiControl::groundGravityScale)
        .field("jumpGravityScale", &aiControl::jumpGravityScale)
        .field("stickfallGravityScale", &aiControl::stickfallGravityScale)
        .field("fallGravityScale", &aiControl::fallGravityScale)
        .field("movementLerpFactor", &aiControl::movementLerpFactor)
        .field("stickJumpForce", &aiControl::stickJumpForce)
        .field("jumpForce", &aiControl::jumpForce)
        .field("animator", &aiControl::animator)
        .field("enemyHealth", &aiControl::enemyHealth)
        .field("punchcounter", &aiControl::punchcounter)
        .field("canmelee", &aiControl::canmelee)
        .field("lastJumpTime", &aiControl::lastJumpTime)
        .field("hasWeapon", &aiControl::hasWeapon)
        .field("equipables", &aiControl::equipables)
        .field("targetWeapon", &aiControl::targetWeapon)
        .field("targetEnemy", &aiControl::targetEnemy)
        .field("enemyController", &aiControl::enemyController)
        .field("handWeapon", &aiControl::handWeapon)
        .field("targetGunScript", &aiControl::targetGunScript)
        .field("disX", &aiControl::disX)
        .field("disY", &aiControl::disY)
        .field("seconjumpDelay", &aiControl::seconjumpDelay)
        .field("canSecondJump", &aiControl::canSecondJump)
        .field("secondJump", &aiControl::secondJump)
        .field("insecondPress", &aiControl::insecondPress)
        .field("isRemoveYVelocityBeforeJumping", &aiControl::isRemoveYVelocityBeforeJumping)
        .field("nextTop", &aiControl::nextTop)
        .field("checkGround", &aiControl::checkGround)
        .field("checkStop", &aiControl::checkStop)
        .field("keepAway", &aiControl::keepAway)
        .field("inAir", &aiControl::inAir)
        .op("run", &aiControl::run)
        .op("checkMoveDirection", &aiControl::checkMoveDirection)
        .op("Move", &aiControl::Move)
        .op("Jump", &aiControl::Jump)
        .op("StopMove", &aiControl::StopMove)
        .op("CheckControl", &aiControl::CheckControl)
        .op("stopMoveWeapon", &aiControl::stopMoveWeapon)
        .op("sendRay", &aiControl::sendRay)
        .op("checkObstacleForWeapon", &aiControl::checkObstacleForWeapon)
        .op("checkObstacleForEnemy", &aiControl::checkObstacleForEnemy)
        .op("FireAtSight", &aiControl::FireAtSight)
        .op("followEnemy", &aiControl::followEnemy)
        .op("keepDistance", &aiControl::keepDistance)
        .op("destroyGun", &aiControl::destroyGun)
        .op("Dead", &aiControl::Dead);
    return true;
}();

void aiControl::start() {
    creature = getComponent<Flopkins::Flopkin>();
    enemyHealth = getComponent<PlayerHealth>();
    animator = getComponent<engine::Animator>();
    // A missing `bodyTransform` is reported but not fatal, because `bodyPosition` falls back to
    // the bot's own object.
    if (!bodyTransform)
        engine::Log::error("aiControl at '" + gameObject().path() +
                           "' has no bodyTransform: it measures from its own object instead");
    startWeaponFinder();
    invoke("run", kRunDelay);
    // Until `run` clears this flag, `update` casts the side rays each frame so that the dash has
    // fresh hits to read.
    dashPending_ = true;
    enemyBody = gameObject().runtime().find(ObjectNames::Player1Body);
    targetEnemy = enemyBody;
    // Without an opponent body these references stay null, and the code that follows or shoots at
    // the opponent returns early.
    enemyController = enemyBody ? enemyBody->transform().root().gameObject().getComponent<Flopkins::FlopkinController>()
                                : nullptr;
    opponentHealth_ = enemyBody ? enemyBody->transform().root().gameObject().getComponent<PlayerHealth>() : nullptr;
}

Vec2 aiControl::bodyPosition() const { return positionOf(bodyTransform ? *bodyTransform : gameObject()); }

// ---- weapon search ----

void aiControl::startWeaponFinder() { weaponCor = startRoutine(weaponFinder()); }

engine::Routine aiControl::weaponFinder() {
    co_await engine::WaitSeconds(kAiFinderWait);
    collectFreeWeapons();
    // An empty list leaves the earlier target in place, so a bot does not forget its weapon
    // because one search found nothing.
    if (equipables.size() > 1) targetWeapon = GetClosestWeapon(equipables);
    else if (equipables.size() == 1) targetWeapon = equipables.front();
    if (!equipables.empty()) {
        targetGunScript = targetWeapon ? targetWeapon->getComponent<Gun>() : nullptr;
        handWeapon = targetGunScript ? &targetGunScript->gameObject() : nullptr;
    }
    // The gun kept from before is no target once it lies in a hazard, and
    // the bot stops short of it.
    if (targetWeapon && inHazard(*targetWeapon)) {
        targetWeapon.reset();
        // Without this the last walking command would go on carrying the bot toward the hazard.
        moveVector.x = 0.0f;
    }
    if (targetWeapon) {
        weaponCheck = startRoutine(weaponChecker());
        inWork = true;
        inmoveWeapon = true;
    } else {
        // With nothing to go for, the search repeats every 0.1 s.
        startWeaponFinder();
    }
}

void aiControl::collectFreeWeapons() {
    tagged_.clear();
    gameObject().runtime().findAllWithTag(Tags::Equipable, tagged_);
    equipables.clear();
    for (engine::GameObject* item : tagged_) {
        const Gun* gun = item->getComponent<Gun>();
        // An item without a `Gun` component counts as free; one lying in a hazard is left out
        // however near it is.
        if ((!gun || !gun->alreadyequipped) && !inHazard(*item)) equipables.emplace_back(item);
    }
}

bool aiControl::inHazard(const engine::GameObject& weapon) const { return hazards_.holds(positionOf(weapon)); }

engine::GameObject* aiControl::GetClosestWeapon(std::span<const engine::Ref<engine::GameObject>> weapons) const {
    const Vec2 body = bodyPosition();
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& weapon : weapons) {
        if (!weapon) continue;
        const float d = Vec2::distance(positionOf(*weapon), body);
        // The strict comparison keeps the earlier of two equally near weapons. If every reference
        // is empty, the result is null.
        if (d < bestDistance) {
            best = weapon.get();
            bestDistance = d;
        }
    }
    return best;
}

engine::Routine aiControl::weaponChecker() {
    co_await engine::WaitSeconds(kAiCheckerWait);
    // While unarmed the routine looks once and then starts a successor, so the target is checked
    // about every 0.2 s until it is lost or the bot is armed.
    if (!hasWeapon) {
        const Gun* gun = targetWeapon ? targetWeapon->getComponent<Gun>() : nullptr;
        // A target that is gone (used up and destroyed) counts as taken, or
        // the bot would watch nothing for the rest of the round; so does
        // one pushed into a hazard, or the bot would die taking it.
        if (!targetWeapon || (gun && gun->alreadyequipped) || inHazard(*targetWeapon)) startWeaponFinder();
        else weaponCheck = startRoutine(weaponChecker());
        co_return;
    }
    // The gun is looked up among the bot's own children, since the one it holds need not be the
    // one it was walking to.
    targetGunScript = gameObject().getComponentInChildren<Gun>();
    handWeapon = targetGunScript ? &targetGunScript->gameObject() : nullptr;
    inmoveWeapon = false;
    // Called last because it stops the routines; being armed, the bot gets no new finder, and the
    // search rests until something such as `destroyGun` starts it again.
    CheckControl();
}

void aiControl::CheckControl() {
    moveVector.x = 0.0f;
    // Stopping has to come before starting, or the new finder would be stopped with the rest.
    stopAllRoutines();
    if (!hasWeapon) startWeaponFinder();
}

void aiControl::stopMoveWeapon() {
    inmoveWeapon = false;
    CheckControl();
}

// ---- first dash ----

void aiControl::run() {
    // The dash reads the side hits, so they are cleared only afterwards; with the flag down
    // `update` no longer refreshes them, and old hits would linger.
    checkMoveDirection();
    dashPending_ = false;
    rightHit = leftHit = {};
}

void aiControl::checkMoveDirection() {
    // A bot with no weapon chosen by now gets no dash, and `run` does not schedule another.
    if (!targetWeapon) return;
    const Vec2 weapon = positionOf(*targetWeapon);
    const Vec2 body = bodyPosition();
    disX = std::fabs(weapon.x - body.x);
    disY = std::fabs(weapon.y - body.y);
    if (hitTagged(leftHit, Tags::Step) || hitTagged(rightHit, Tags::Step)) moveVector.y = kStepJumpRequest;
    // At equal x the dash goes right. The large command lasts only until the next walking decision
    // overwrites it.
    if (disY < kDashHeight) moveVector.x = (weapon.x >= body.x ? kDashFactor : -kDashFactor) * movefloat;
    // `disY` has no sign: a weapon 1 away in height gets the dash, one 2 away gets neither, and
    // one 4 away, above or below, gets the jump if no step is overhead.
    if (disY >= kFirstJumpHeight && !topRay()) {
        moveVector.y = jumpFloat;
        engine::Log::info("KRİz");
    }
}

// ---- every frame ----

void aiControl::update() {
    if (dead) return;
    // Cast before any decision, because `goForWeapon` and `FireAtSight` both read the stored top
    // hit through `topRay`.
    castTopRay();
    if (dashPending_) castSideRays();
    const Vec2 body = bodyPosition();
    if (!hasWeapon && targetWeapon) goUp = positionOf(*targetWeapon).y - body.y > kAboveHeight;
    if (hasWeapon && targetEnemy) {
        FireAtSight();
        goUp = positionOf(*targetEnemy).y - body.y > kAboveHeight;
    }
    // `inWork` is false while the bot waits for its hop at an obstacle, which keeps this call from
    // overwriting the halt.
    if (!hasWeapon && targetWeapon && inWork) goForWeapon();
    measureDistances();
    // Comes after the walking decisions so that it sees this frame's command and can replace it
    // before the animation and the motor use it.
    recoverWhenStuck();
    if (!dead && creature) creature->PlayWalkAnimation(moveVector);
    // `canmelee` doubles as the mark that this has been done, so the melee object is switched off
    // once and not every frame.
    if (punchcounter <= 0.0f && !canmelee) {
        canmelee = true;
        if (meleeweapon) meleeweapon->setActive(false);
    }
}

// Uses the distances of the previous frame. A weapon up on the ledge the
// head is under is reached round the ledge even when it is less than a
// climb above, or the bot walks under it for the rest of the round.
void aiControl::goForWeapon() {
    // With a weapon 3 above and nothing overhead the bot walks toward it; with a step overhead it
    // walks away from the opponent until the step is no longer above its head. A weapon 1.5 above
    // also takes this branch, but only when a step is overhead.
    if (disY > kClimbHeight || (goUp && topRay())) {
        if (!topRay()) walkTowardWeapon();
        if (topRay()) walkAwayFromOpponent();
    } else {
        walkTowardWeapon();
    }
}

void aiControl::walkTowardWeapon() {
    if (!targetWeapon) return;
    // At equal x the bot goes left, so this never commands a stop.
    moveVector.x = positionOf(*targetWeapon).x > bodyPosition().x ? movefloat : -movefloat;
}

void aiControl::walkAwayFromOpponent() {
    // Without an opponent there is no side to choose, and the previous command stays.
    if (!targetEnemy) return;
    moveVector.x = positionOf(*targetEnemy).x > bodyPosition().x ? -movefloat : movefloat;
}

void aiControl::measureDistances() {
    const engine::GameObject* target = nullptr;
    if (!hasWeapon && targetWeapon) target = targetWeapon.get();
    else if (hasWeapon && targetEnemy) target = targetEnemy.get();
    // Without a target the last distances are kept, not zeroed.
    if (!target) return;
    const Vec2 to = positionOf(*target);
    const Vec2 body = bodyPosition();
    disX = std::fabs(to.x - body.x);
    disY = std::fabs(to.y - body.y);
}

// ---- stuck recovery ----

void aiControl::recoverWhenStuck() {
    // The same choice as in `measureDistances`: the opponent once armed, the weapon before that.
    const engine::GameObject* target = hasWeapon ? targetEnemy.get() : targetWeapon.get();
    // An opponent without a health component reads as 0, which the test below treats as a finished
    // round for an armed bot.
    const float opponentHealth = opponentHealth_ ? opponentHealth_->health : 0.0f;
    // Once the opponent is down the round is over: nothing to get to.
    if (!target || (hasWeapon && opponentHealth <= 0.0f)) return;
    StuckWatch::Sample sample;
    sample.time = engine::Time::time();
    sample.body = bodyPosition();
    sample.target = positionOf(*target);
    // The address serves only to tell one target from another; a change starts the watch afresh.
    sample.targetId = target;
    sample.armed = hasWeapon;
    sample.opponentHealth = opponentHealth;
    sample.walking = moveVector.x;
    sample.grounded = creature && creature->isGrounded;
    const StuckWatch::Steer steer = stuckWatch_.update(sample);
    if (steer.move == StuckWatch::Move::None) return;
    moveVector.x = steer.walk * movefloat;
    // Set on the first frame of the move only. The request then waits in `moveVector.y` until the
    // motor finds the bot grounded and jumps.
    if (steer.jump) moveVector.y = kRecoveryJumpRequest;
    // `update` works `goUp` out anew before this point, so a climb must set it again on each of
    // its frames.
    if (steer.move == StuckWatch::Move::Climb) goUp = true;
    if (steer.started) emitRecovery(steer);
}

void aiControl::emitRecovery(const StuckWatch::Steer& steer) const {
    if (!engine::EventStream::isOpen()) return;
    // Indexed by the value of `StuckWatch::Move`, so the names must stay in the order of that
    // enum.
    static constexpr const char* kMoveNames[] = {"none", "stepBack", "climb", "jumpToward", "jumpAway"};
    const Vec2 body = bodyPosition();
    engine::EventStream::emit("botUnstick", engine::FieldValue::record({{"fighter", gameObject().name()},
                                                                        {"move", kMoveNames[int(steer.move)]},
                                                                        {"armed", hasWeapon},
                                                                        {"x", body.x},
                                                                        {"y", body.y}}));
}

// ---- probes ----

void aiControl::sendRay() {
    castTopRay();
    castSideRays();
}

void aiControl::castTopRay() {
    // Without a start point the hit is empty and `topRay` answers false, as if nothing were
    // overhead.
    topHit = topRayStartTransform ? engine::Physics2D::raycast(positionOf(*topRayStartTransform), {0.0f, 1.0f},
                                                               kTopRayLength, raycastLayerMask)
                                  : engine::RaycastHit2D{};
}

void aiControl::castSideRays() {
    const Vec2 body = bodyPosition();
    // Since the ends are fixed, the lines slant toward height 0: from a body at (3, 4) the right
    // one runs 12 across and 4 down, the left one 18 across and 4 down.
    rightHit = engine::Physics2D::linecast(body, kRightLineEnd, raycastLayerMask);
    leftHit = engine::Physics2D::linecast(body, kLeftLineEnd, raycastLayerMask);
}

void aiControl::clearHits() { topHit = rightHit = leftHit = groundHit = forwardHit = gunHit = {}; }

// Reads the stored hit instead of casting, so repeated calls within a frame agree with each other.
bool aiControl::topRay() const { return hitTagged(topHit, Tags::Step); }

bool aiControl::rightRay() { return sideRay(rightHit); }

bool aiControl::leftRay() { return sideRay(leftHit); }

bool aiControl::sideRay(const engine::RaycastHit2D& hit) {
    // Environment and jump shapes block the way. A step does not: it asks for a jump as a side
    // effect and the bot walks on.
    if (hitTagged(hit, Tags::Environment) || hitTagged(hit, Tags::Jump)) return true;
    if (hitTagged(hit, Tags::Step)) {
        engine::Log::info("JumpEnes");
        moveVector.y = kSideStepJumpRequest;
    }
    return false;
}

bool aiControl::blockedAhead() {
    castSideRays();
    // Only the side the bot is walking to is examined, so a step behind it causes no jump, and a
    // standing bot is never blocked.
    return (moveVector.x < 0.0f && leftRay()) || (moveVector.x > 0.0f && rightRay());
}

void aiControl::checkObstacleForWeapon() {
    if (!blockedAhead()) return;
    // The bot halts here, and the routine makes it hop and walk on after 0.05 to 0.1 s.
    stopCorWeapon = startRoutine(stopCorotWeapon());
    inWork = false;
    moveVector.x = 0.0f;
}

void aiControl::checkObstacleForEnemy() {
    // Matters only while the bot is backing away from an opponent who is too close, the one case
    // in which `holdBand` sets `keepAway`.
    if (!keepAway || !blockedAhead()) return;
    stopCorEnemy = startRoutine(stopCorotEnemy());
    inWork = false;
    moveVector.x = 0.0f;
}

engine::Routine aiControl::stopCorotWeapon() {
    co_await engine::WaitSeconds(engine::Random::range(kHopWaitMin, kHopWaitMax));
    moveVector.y = jumpFloat * kWeaponHopFactor;
    if (targetWeapon) {
        // Giving `inWork` back lets `update` steer toward the weapon again.
        inWork = true;
        walkTowardWeapon();
    } else {
        // The weapon vanished during the wait. A finder or checker still running is stopped first,
        // so that a single search goes on; the finder sets `inWork` once it has a target.
        stopAllRoutines();
        startWeaponFinder();
    }
}

engine::Routine aiControl::stopCorotEnemy() {
    co_await engine::WaitSeconds(engine::Random::range(kHopWaitMin, kHopWaitMax));
    moveVector.y = jumpFloat * kEnemyHopFactor;
}

// ---- fighting ----

void aiControl::FireAtSight() {
    if (!hasWeapon || dead) return;
    const engine::GameObject* muzzle = targetGunScript ? targetGunScript->startPosition.get() : nullptr;
    if (!muzzle || !enemyBody) return;
    // This line runs from the muzzle to the opponent's body whichever way the barrel points, so it
    // tells whether the view is clear, not whether a shot would hit.
    gunHit = engine::Physics2D::linecast(positionOf(*muzzle), positionOf(*enemyBody), enemySightLayerMask);
    whatisRay = gunHit.distance;
    const bool inSight = gunHit && gunHit.collider->gameObject().compareTag(Tags::BodyPlayer);
    // Called before the early return below so that a frame without any hit also resets the time in
    // sight. The barrel test is skipped when the opponent is not visible.
    const bool fire = triggerDiscipline_.fire(inSight, inSight && gunPointsAtOpponent(*muzzle), engine::Time::deltaTime());
    if (!gunHit) {
        followEnemy();
        return;
    }
    const engine::GameObject& seen = gunHit.collider->gameObject();
    if (inSight) {
        holdBand(gunHit.distance);
        if (fire) shootHeldGun();
    } else if (seen.compareTag(Tags::Step) && (!goUp || topRay())) {
        // A step hides the opponent, so the bot walks to the side `whatside` names: 2 is right, 1
        // is left, and another value leaves the command as it was.
        const int side = enemyController ? enemyController->whatside : 0;
        if (side == kRightSide) moveVector.x = movefloat;
        else if (side == kLeftSide) moveVector.x = -movefloat;
    } else {
        followEnemy();
    }
}

bool aiControl::gunPointsAtOpponent(const engine::GameObject& muzzle) const {
    // Reads `enemyBody` without a test; `FireAtSight` has already returned if it is null.
    return TriggerDiscipline::meets(positionOf(muzzle), muzzle.transform().right(),
                                    enemyBody->transform().root().gameObject(), enemySightLayerMask);
}

// Follow when far, stand when inside the band, back away when too close.
void aiControl::holdBand(float distance) {
    // Both limits belong to the band: if they were 4 and 8, the bot would follow at 9, stand at 8
    // and at 4, and back away at 3.
    if (distance > maxGunDistance) {
        keepAway = false;
        followEnemy();
    } else if (distance >= minGunDistance) {
        keepAway = false;
        moveVector.x = 0.0f;
    } else {
        keepAway = true;
        keepDistance();
    }
}

void aiControl::shootHeldGun() {
    // The gun is looked up at the first shot and then kept, which is why `destroyGun` has to reset
    // it before another gun can be fired.
    if (!weaponScript && ınteract) {
        if (engine::GameObject* held = ınteract->currentInteractable.get()) weaponScript = held->getComponent<Gun>();
    }
    if (weaponScript) weaponScript->interact();
}

void aiControl::followEnemy() {
    if (!targetEnemy) return;
    // With the opponent at x 2 the bot heads for 5: from 4 it goes right, from 6 left, and at
    // exactly 5 the command is left unchanged.
    const float settle = positionOf(*targetEnemy).x + kFollowOffset;
    const float x = bodyPosition().x;
    if (x < settle) moveVector.x = followMultiplier * movefloat;
    else if (x > settle) moveVector.x = -followMultiplier * movefloat;
}

void aiControl::keepDistance() {
    if (!targetEnemy) return;
    // At equal x the bot backs off to the right.
    moveVector.x = positionOf(*targetEnemy).x > bodyPosition().x ? -movefloat : movefloat;
}

void aiControl::destroyGun() {
    weaponScript.reset();
    targetGunScript.reset();
    hasWeapon = false;
    // Old routines end before the new search starts, so no leftover checker can run beside it.
    stopAllRoutines();
    startWeaponFinder();
}

void aiControl::Dead() {
    // This flag ends `update` at once and the walking and jumping in `fixedUpdate`, while gravity
    // is still applied so the body can fall.
    dead = true;
    stopAllRoutines();
    moveVector.x = 0.0f;
    hasWeapon = false;
    clearHits();
}

engine::Rigidbody2D* aiControl::centreOfMass() const { return centerOfMass.get(); }

bool aiControl::targetBelow() const {
    const engine::GameObject* target = hasWeapon ? targetEnemy.get() : targetWeapon.get();
    // The margin of 1 keeps a target at about the same height from counting as below; without a
    // target the answer is false.
    return target && positionOf(*target).y < bodyPosition().y - kAboveHeight;
}

void aiControl::Move(float x) { moveVector.x = x; }

void aiControl::Jump(float y) { moveVector.y = y; }

void aiControl::StopMove() { moveVector.x = 0.0f; }

// ---- the motor, every physics step ----

void aiControl::fixedUpdate() {
    horizontalMove = {walkingHeld_ ? 0.0f : moveVector.x, 0.0f};
    // The hold lasts one physics step and must be set again for the next. A held bot also jumps
    // straight up, since `jump` takes its sideways push from `horizontalMove`.
    walkingHeld_ = false;
    Flopkins::Flopkin* body = creature.get();
    const bool grounded = body && body->isGrounded;
    speed = grounded ? movementSpeed : float(jumpMovementSpeed);
    const RagdollLimb* centre = body ? body->centerOfMass.get() : nullptr;
    centerOfMass = centre ? centre->rigidbody : nullptr;
    // `wallJump` switches the ground detection of the sticks off; the first grounded step switches
    // it on again and allows the next kick.
    if (grounded && body->rStickControl && !body->rStickControl->isActiveGroundDetection) {
        inJump = false;
        body->rStickControl->isActiveGroundDetection = true;
        if (body->lStickControl) body->lStickControl->isActiveGroundDetection = true;
    }
    // From here on `centerOfMass` and `creature` are used without tests: a centre can only have
    // come from an existing creature.
    if (!centerOfMass) return;
    applyGravity(grounded);
    if (dead) return;
    walk();
    jumps(grounded);
}

void aiControl::applyGravity(bool grounded) {
    for (const auto& limb : creature->ragdollLimbs) {
        // Each limb is judged by its own vertical speed, so limbs of one body can have different
        // gravity scales in the same step.
        if (limb && limb->rigidbody) setLimbGravity(*limb->rigidbody, grounded);
    }
}

// A bot whose target lies well below kicks itself up off no wall: the kick
// would put it back on the ledge it is stepping off, where the ledge hides
// its opponent.
void aiControl::setLimbGravity(engine::Rigidbody2D& limb, bool grounded) {
    if (grounded) {
        limb.setGravityScale(groundGravityScale);
        return;
    }
    const float vy = limb.velocity().y;
    if (vy < 0.0f) {
        if (moveVector.x > 0.0f) {
            if (creature->stickRight) limb.setGravityScale(stickfallGravityScale);
            // Walking right while stuck on the left means leaving that wall, so the bot kicks off.
            // `inJump` turns true at the first falling limb, which keeps the other limbs in this
            // loop from adding further kicks.
            if (creature->stickLeft && !inJump && !targetBelow()) wallJump(limb, 1.0f);
        } else if (moveVector.x < 0.0f) {
            if (creature->stickLeft) limb.setGravityScale(stickfallGravityScale);
            if (creature->stickRight && !inJump && !targetBelow()) {
                wallJump(limb, -1.0f);
                engine::Log::info("injump");
            }
        } else {
            // Reached only without a sideways command; a falling limb that is walking but sticks
            // to no wall keeps the scale it had.
            limb.setGravityScale(fallGravityScale);
        }
    } else if (vy > 0.0f) {
        // A rise of 5 gets the jump scale and one of 14 four times that; from 9 to 13, both
        // included, the scale stays as it was.
        if (vy < kSlowRise) limb.setGravityScale(jumpGravityScale);
        else if (vy > kFastRise) limb.setGravityScale(jumpGravityScale * kFastRiseGravityFactor);
    }
}

// Off the wall the creature sticks to, toward direction (+1 right, -1 left).
void aiControl::wallJump(engine::Rigidbody2D& limb, float direction) {
    limb.setGravityScale(fallGravityScale);
    // Detection stays off until `fixedUpdate` sees the body grounded again.
    if (creature->rStickControl) creature->rStickControl->isActiveGroundDetection = false;
    if (creature->lStickControl) creature->lStickControl->isActiveGroundDetection = false;
    const float push = float(stickJumpForce);
    // Equal parts sideways and up give a push at 45 degrees, applied to the centre body alone.
    centerOfMass->addForce({direction * push, push}, engine::ForceMode2D::Impulse);
    inJump = true;
}

void aiControl::walk() {
    engine::Rigidbody2D& centre = *centerOfMass;
    const Vec2 v = centre.velocity();
    const Vec2 target{speed * horizontalMove.x, v.y};
    // The share of the speed gap closed in one step: 0.02 s times a factor of 10 gives 0.2, so a
    // body at rest with a target of 5 reaches 1. The clamp prevents overshooting when the product
    // passes 1.
    const float t = engine::math::clamp01(engine::Time::deltaTime() * float(movementLerpFactor));
    centre.setVelocity(v + (target - v) * t);
}

void aiControl::jumps(bool grounded) {
    if (!canSecondJump) {
        // A request made in the air or during the delay is not dropped; it stays in `moveVector.y`
        // and fires once both conditions hold.
        if (moveVector.y > 0.0f && grounded && jumpDelayOver(jumpDelay)) {
            jump();
            moveVector.y = 0.0f;
        }
        return;
    }
    if (grounded) {
        // Any grounded step clears both flags, so the second jump is possible only while the body
        // is off the ground.
        insecondPress = false;
        secondJump = false;
        if (moveVector.y > 0.0f && jumpDelayOver(jumpDelay)) {
            jump();
            jumpCor = startRoutine(jumpCorot());
            moveVector.y = 0.0f;
            secondJump = true;
        }
    }
    // Fires by itself, without a new request in `moveVector.y`, once the arming wait and
    // `seconjumpDelay` have both passed since the first jump.
    if (insecondPress && secondJump && jumpDelayOver(seconjumpDelay)) {
        jump();
        secondJump = false;
    }
}

// Both jumps write the same `lastJumpTime`, so after a second jump the delay for the next first
// jump counts from that one.
bool aiControl::jumpDelayOver(float delay) const { return engine::Time::time() >= lastJumpTime + delay; }

void aiControl::jump() {
    engine::Rigidbody2D& centre = *centerOfMass;
    if (isRemoveYVelocityBeforeJumping) {
        const float vx = centre.velocity().x;
        // Each limb loses its vertical speed and takes the centre's sideways speed, so a fall in
        // progress does not eat into the impulse and the limbs set off together.
        for (const auto& limb : creature->ragdollLimbs) {
            if (limb && limb->rigidbody) limb->rigidbody->setVelocity({vx, 0.0f});
        }
    }
    const float up = float(jumpForce);
    // The sideways part grows with the walking command: at 0 the jump goes straight up, at 1 it
    // leans 45 degrees.
    centre.addForce({horizontalMove.x * up, up}, engine::ForceMode2D::Impulse);
    lastJumpTime = engine::Time::time();
}

engine::Routine aiControl::jumpCorot() {
    // `stopAllRoutines` ends this wait too, and the second jump of that flight is then never
    // armed.
    co_await engine::WaitSeconds(kSecondJumpArmWait);
    insecondPress = true;
}
