/*
 * Each frame refreshes what the brain knows: whether it lives, what it holds, which weapon is
 * nearest. Each physics step then casts the probe rays once, reacts to right, left and up,
 * decides, reacts to down and decides again. Reactions do not exclude each other; they add up as
 * pulls on one limb's velocity, so later ones weigh most. The shared jumpcounter runs down only in
 * update(), and a jump or an attempt at one winds it up again. Walking flags follow the body's
 * real movement and steer the aim, the animation and the reactions that carry on in the same
 * direction.
 */
#include "game/bots/AI.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bots/AINames.h"
#include "game/common/ObjectNames.h"
#include "game/common/Tags.h"
#include "game/flow/twoPlayerGameManagement.h"
#include "game/health/EnemyHealth.h"
#include "game/health/PlayerHealth.h"
#include "game/ragdoll/Flopkin.h"
#include "game/ragdoll/RagdollLimb.h"
#include "game/weapons/Gun.h"
#include "game/weapons/IInteractable.h"
#include "game/weapons/Interact.h"

using engine::Vec2;

namespace {

constexpr float kProbeLength = 1.5f;
constexpr float kUpProbeLength = 2.0f;
constexpr Vec2 kRight{1.0f, 0.0f};
constexpr Vec2 kLeft{-1.0f, 0.0f};
constexpr Vec2 kUp{0.0f, 1.0f};
constexpr Vec2 kDown{0.0f, -1.0f};
constexpr float kArmedJumpCount = 3.0f;
constexpr float kAimRight = 90.0f;
constexpr float kAimLeft = -90.0f;
constexpr float kHopDelay = 1.0f;
constexpr float kHopReach = 0.5f;  // of movementSpeed
constexpr int kSurpriseJumpDraw = 8;
constexpr int kArenaWithHopRight = 21;

// The integer draw leaves out its upper bound: range(1, 3) gives 1 or 2, so this is true half the
// time.
bool coinFlip() { return engine::Random::range(1, 3) == 2; }

// Whole seconds for jumpcounter, the high end left out: randomCount(2, 4) gives 2 or 3, and
// randomCount(1, 2) can only give 1.
float randomCount(int low, int high) { return float(engine::Random::range(low, high)); }

Vec2 positionOf(const engine::GameObject& object) { return object.transform().position(); }

// The opponent's limb shapes: head and legs carry "Player", the body and
// upper arms "BodyPlayer".
bool isFighterShape(const engine::GameObject& object) {
    return object.compareTag(Tags::Player) || object.compareTag(Tags::BodyPlayer);
}

// Climbs from a body part to the fighter's top object; null when either level is missing.
engine::GameObject* twoLevelsUp(engine::GameObject& object) {
    engine::Transform* parent = object.transform().parent();
    engine::Transform* top = parent ? parent->parent() : nullptr;
    return top ? &top->gameObject() : nullptr;
}

}  // namespace

// The initialiser runs during static initialisation, so registering needs no call. Being a static
// member's initialiser, it may also name private members such as oldPosition.
const bool AI::registered_ = [] {
    engine::registerComponent<AI>("AI")
        .field("creature", &AI::creature)
        .field("movementSpeed", &AI::movementSpeed)
        .field("movementLerpFactor", &AI::movementLerpFactor)
        .field("jumpForce", &AI::jumpForce)
        .field("raycastobject", &AI::raycastobject)
        .field("thisBody", &AI::thisBody)
        .field("equipables", &AI::equipables)
        .field("equippableWeaponPositions", &AI::equippableWeaponPositions)
        .field("rb", &AI::rb)
        .field("ınteract", &AI::ınteract)
        .field("enemyattack", &AI::enemyattack)
        .field("stopdist", &AI::stopdist)
        .field("bodytransform", &AI::bodytransform)
        .field("moverightbool", &AI::moverightbool)
        .field("moveleftbool", &AI::moveleftbool)
        .field("ragdollLimb", &AI::ragdollLimb)
        .field("animator", &AI::animator)
        .field("jumpcounter", &AI::jumpcounter)
        .field("leg1", &AI::leg1)
        .field("leg2", &AI::leg2)
        .field("whichtarget", &AI::whichtarget)
        .field("whicequipable", &AI::whicequipable)
        .field("enemyHealth", &AI::enemyHealth)
        .field("targets", &AI::targets)
        .field("newtargetname", &AI::newtargetname)
        .field("attacktrue", &AI::attacktrue)
        .field("runhp", &AI::runhp)
        .field("iscolliding", &AI::iscolliding)
        .field("targetreached", &AI::targetreached)
        .field("gameManagement", &AI::gameManagement)
        .field("isDead", &AI::isDead)
        .field("abovecollisiontimer", &AI::abovecollisiontimer)
        .field("hasWeapon", &AI::hasWeapon)
        .field("enemyBody", &AI::enemyBody)
        .field("oldPosition", &AI::oldPosition)
        .field("closestWeapon", &AI::closestWeapon)
        .field("enemySightLayerMask", &AI::enemySightLayerMask)
        .field("raycastLayerMask", &AI::raycastLayerMask)
        .field("timer", &AI::timer)
        .field("equippablesOnGround", &AI::equippablesOnGround)
        .op("newtarget", &AI::newtarget)
        .op("settarget", &AI::settarget)
        .op("newequipable", &AI::newequipable)
        .op("jump", &AI::jump)
        .op("FireAtSight", &AI::FireAtSight)
        .op("OnAim", &AI::OnAim)
        .op("OnAttack", &AI::OnAttack)
        .op("moveleft", &AI::moveleft)
        .op("moveright", &AI::moveright)
        .op("UpdateAnimations", &AI::UpdateAnimations)
        .op("MoveToTarget", &AI::MoveToTarget)
        .op("RunAwayFromPlayer", &AI::RunAwayFromPlayer)
        .op("RunAwayFromTrap", &AI::RunAwayFromTrap);
    return true;
}();

// ---- lifecycle ----

void AI::awake() { creature = getComponent<Flopkins::Flopkin>(); }

void AI::start() {
    // Without it castProbes() sends no rays and decide() returns at once, while bodyPosition()
    // falls back to this object's own position.
    if (!bodytransform)
        engine::Log::error("AI at '" + gameObject().path() + "' has no bodytransform: it makes no decisions");
    // Gives walk() a first position to compare with; otherwise its first call would read the
    // distance from zero as movement.
    oldPosition = bodyPosition().x;
    newtarget();
    enemyHealth = getComponent<PlayerHealth>();
    animator = getComponent<engine::Animator>();
    if (animator) {
        // The ids are looked up once here. Without an animator they stay -1, and
        // UpdateAnimations() returns before using them.
        walkRightId_ = animator->parameterId("WalkR");
        walkLeftId_ = animator->parameterId("WalkL");
    }
    // The bot starts out facing left, and this holds until walk() sees a grounded body move right.
    moverightbool = false;
    moveleftbool = true;
    newequipable();
}

void AI::update() {
    const float dt = engine::Time::deltaTime();
    if (abovecollisiontimer > 0.0f) abovecollisiontimer -= dt;
    // The opponent's body is looked up again only once it is gone.
    if (!enemyBody) enemyBody = gameObject().runtime().find(ObjectNames::Player1Body);
    // A bot with no health component counts as alive.
    isDead = enemyHealth && enemyHealth->health <= 0.0f;
    hasWeapon = ınteract && ınteract->currentInteractable;
    // The list must be rebuilt before the nearest weapon is picked from it, so that guns taken
    // since the last frame drop out.
    newequipable();
    if (!equipables.empty()) GetClosestWeapon(equipables);
    UpdateAnimations();
    // Not stopped at zero: the counter may go negative, which is why the tests on it use <= and
    // not equality.
    jumpcounter -= dt;
    if (jumpcounter <= 0.0f && hasWeapon && grounded()) {
        jump();
        // Replaces the 2 or 3 seconds jump() sets, and also applies when jump() refused because of
        // the legs.
        jumpcounter = kArmedJumpCount;
    }
}

void AI::onCollisionEnter2D(const engine::Collision2D& collision) {
    // Ignores jumpcounter, so touching the arena can start a new jump early; jump() still checks
    // the legs.
    if (collision.gameObject().compareTag(Tags::Environment)) jump();
    iscolliding = true;
}

// Each probe's name tests are independent: one hit can start several reactions.
void AI::fixedUpdate() {
    // Both positions must be stored before inStep_ is set, because from then on bodyPosition()
    // returns the stored value instead of reading the body.
    stepBody_ = bodyPosition();
    if (enemyBody) stepOpponent_ = positionOf(*enemyBody);
    inStep_ = true;
    // Drops the last step's line of sight, so the first shot considered in this step casts a new
    // one.
    sightCast_ = false;
    castProbes();
    rightProbe();
    leftProbe();
    upProbe();
    decide();
    downProbe();
    // The second pass sees the same probes and positions but makes fresh draws, and it finds
    // jumpcounter as the first pass and the down probe left it.
    decide();
    // From here on, calls made outside the step read live positions again.
    inStep_ = false;
}

// ---- probes ----

// Within a physics step the bodies stay where the step found them.
Vec2 AI::bodyPosition() const {
    if (inStep_) return stepBody_;
    return positionOf(bodytransform ? *bodytransform : gameObject());
}

// Within a step this reads the copy and does not look at enemyBody, so callers check enemyBody
// first or the copy may be an old one.
Vec2 AI::opponentPosition() const { return inStep_ ? stepOpponent_ : positionOf(*enemyBody); }

// The probes turn with this object: when it is tilted, its "right" ray is tilted too.
Vec2 AI::direction(Vec2 local) const { return transform().transformDirection(local); }

// The four probes leave the body together: one fan, one walk of the tree.
void AI::castProbes() {
    // These stay empty when there is no bodytransform, so the reactions below find no hit.
    std::array<engine::RaycastHit2D, 4> hits{};
    if (bodytransform) {
        const std::array<engine::FanRay2D, 4> rays{{{direction(kRight), kProbeLength},
                                                    {direction(kLeft), kProbeLength},
                                                    {direction(kUp), kUpProbeLength},
                                                    {direction(kDown), kProbeLength}}};
        // The mask is inverted because the field lists layers to skip, while the cast wants the
        // layers to hit.
        engine::Physics2D::raycastFan(bodyPosition(), rays, hits, engine::LayerMask{~raycastLayerMask.bits});
    }
    const auto named = [this](const engine::RaycastHit2D& hit) { return Probe{hit, shapeNames_.kinds(hit.collider)}; };
    probes_.right = named(hits[0]);
    probes_.left = named(hits[1]);
    probes_.upLong = named(hits[2]);
    // A ceiling 1.2 away counts for both upward probes; one 1.8 away shows only in the long one.
    probes_.up = probes_.upLong.hit.distance <= kProbeLength ? probes_.upLong : Probe{};
    probes_.down = named(hits[3]);
}

void AI::rightProbe() {
    const uint32_t kinds = probes_.right.kinds;
    // Jumps if at most 1.2 seconds are left on the counter, then waits 1 or 2 seconds.
    if (kinds & AINames::kVoyvoda) jumpAttempt(1.2f, 1, 3);
    if (kinds & AINames::kLongStake) {
        engine::Log::info("kazik");
        // Two calls pull the speed closer to the walking speed than one would; see the numbers in
        // walk().
        moveleft();
        moveleft();
        if (coinFlip()) jumpAttempt(1.0f, 1, 3);
    }
    if (kinds & AINames::kJumper) {
        engine::Log::info("turner");
        moveleft();
        moveleft();
        if (coinFlip()) jumpAttempt(1.0f, 1, 3);
    }
}

void AI::leftProbe() {
    const uint32_t kinds = probes_.left.kinds;
    if (kinds & AINames::kVoyvoda) {
        engine::Log::info("voyvoda1");
        jumpAttempt(1.0f, 1, 3);
    }
    if (kinds & AINames::kShortStake) {
        engine::Log::info(probes_.left.hit.collider->gameObject().name());
        moveright();
        moveright();
        if (coinFlip()) jumpAttempt(0.5f, 1, 3);
    }
}

void AI::upProbe() {
    // Needed because of the negated test below: a miss has no kinds, would pass as "not a clone"
    // and would make the bot jump at empty air.
    if (!probes_.up.hit) return;
    const uint32_t kinds = probes_.up.kinds;
    if (kinds & AINames::kNewStake) keepGoing();
    if (kinds & AINames::kRope) {
        // Also holds back the general jump below: 3 or 4 seconds left is above its threshold of
        // 1.0, so the bot walks on under the rope.
        jumpcounter = randomCount(3, 5);
        keepGoing();
    }
    if (!(kinds & AINames::kVoyvodaClone)) jumpAttempt(1.0f, 2, 4);
    if (kinds & AINames::kStakeAbove) moveright();
    if (kinds & AINames::kSawAbove) moveright();
}

void AI::downProbe() {
    // As in upProbe(), the negated test below would otherwise take a miss for ground.
    if (!probes_.down.hit) return;
    const uint32_t kinds = probes_.down.kinds;
    if (kinds & AINames::kKaziks) {
        // Leaves exactly 1 second on the counter when it goes through, which is above the 0.5 of
        // the general hop below, so one stake does not cause two jumps.
        jumpAttempt(1.0f, 1, 2);
        if (moveleftbool) moveleft();
        else moveright();
    }
    if (kinds & AINames::kFireField) {
        if (coinFlip()) jumpAttempt(0.5f, 1, 3);
        keepGoing();
    }
    // Any other shape underfoot qualifies, so plain ground alone keeps the bot hopping whenever
    // half a second or less is left.
    if (!(kinds & AINames::kVoyvodaClone)) jumpAttempt(0.5f, 1, 3);
    if (kinds & AINames::kStakeBelow) {
        engine::Log::info("kazık");
        moveright();
    }
}

// ---- the decision pass ----

// Without an opponent body there is nothing to place the bot against.
void AI::decide() {
    if (!bodytransform || isDead || !enemyBody) return;
    moveToTarget();
    // Asks the hand directly, since hasWeapon is only as fresh as the last update().
    if (ınteract && ınteract->currentInteractable) OnAim();
    if (attacktrue) OnAttack();
}

void AI::MoveToTarget() {
    // For callers outside the physics step: moveToTarget() reads stored hits, whose shape pointers
    // may be out of date by then. decide() skips this because fixedUpdate() has just cast.
    castProbes();
    moveToTarget();
}

void AI::moveToTarget() {
    // The long probe is used, so a ceiling up to 2 units away counts in RayCollidingAbove().
    hitUP = probes_.upLong.hit;
    hitDown = probes_.down.hit;
    // Fleeing does not end the pass. The fight or the weapon search still follows, and its pulls
    // act on the velocity that fleeing left.
    RunAwayFromPlayer();
    fleeTraps();
    if (jumpcounter <= 0.0f && grounded() && !isDead) {
        jump();
        jumpcounter = randomCount(2, 4);
    }
    if (isDead || !bodytransform) return;
    if (hasWeapon) fight();
    else lookForWeapon();
}

void AI::lookForWeapon() {
    const int r1 = engine::Random::range(1, 3);
    if (PlayerIsRight() && !closestWeapon && r1 == 2) {
        if (AINames::inLevels(AINames::detourArenas, level())) moveleft();
        else moveright();
    }
    // One draw of 1, 2 or 3 shared by the tests below, which makes their outcomes depend on each
    // other: a 3 walks left twice whatever the weapon's place, and a 1 can only add a step right.
    const int r = engine::Random::range(1, 4);
    if ((PlayerIsLeft() && !closestWeapon && r == 2) || r == 3) moveleft();
    if ((WeaponIsAbove() && RayCollidingAbove() && r == 2) || r == 3) moveleft();
    if (WeaponIsAbove() && RayCollidingAbove() && r == 1) moveright();
    if (WeaponIsAbove() && !RayCollidingAbove() && !isDead) climbToWeapon();
    if (WeaponIsBelow() && WeaponIsLeft()) {
        // No grounded() test here, but jump() checks the legs itself; the counter restarts even if
        // it refuses.
        if (jumpcounter <= 0.0f) {
            jump();
            jumpcounter = randomCount(2, 4);
        }
        moveleft();
    }
    if (WeaponIsBelow() && WeaponIsRight()) {
        moveright();
        if (jumpcounter <= 0.0f) {
            jump();
            jumpcounter = randomCount(2, 4);
        }
    }
}

// A weapon above with nothing in the way: hop toward it now and then.
void AI::climbToWeapon() {
    // Draws 1 to 4, so each sideways hop below has one chance in four, and only on the side where
    // the weapon is.
    const int r2 = engine::Random::range(1, 5);
    // One draw in 49, and it may jump with up to 0.7 seconds still on the counter.
    if (engine::Random::range(1, 50) == kSurpriseJumpDraw) {
        // Refreshes closestWeapon, which the left and right tests below then use.
        GetClosestWeapon(equipables);
        if (jumpcounter <= 0.7f) {
            engine::Log::info("check");
            jumpcounter = 0.0f;
            jump();
            jumpcounter = engine::Random::range(1.5f, 3.0f);
        }
    }
    if (r2 == 2 && WeaponIsRight()) {
        if (jumpcounter <= 0.0f) {
            jump();
            jumpcounter = randomCount(2, 4);
        }
        moveright();
    }
    if (r2 == 2 && WeaponIsLeft()) {
        if (jumpcounter <= 0.0f) {
            jump();
            jumpcounter = randomCount(2, 4);
        }
        moveleft();
    }
    // Catches the case where no branch above jumped: any of those jumps leaves at least 1.5
    // seconds on the counter, which rules this one out.
    if (jumpcounter <= 0.0f && grounded() && !isDead) {
        jump();
        jumpcounter = randomCount(2, 4);
        moveright();
    }
}

// At exactly the opponent's height none of the three steps is taken.
void AI::fight() {
    // Walks toward the opponent's side and fires; an opponent at the same x counts as right.
    if (PlayerIsBelow() && RayCollidingBelow()) {
        if (PlayerIsLeft()) moveleft();
        else moveright();
        FireAtSight();
    }
    if (PlayerIsAbove() && RayCollidingAbove()) {
        if (PlayerIsLeft()) moveleft();
        else moveright();
        FireAtSight();
    }
    if (PlayerIsAbove() && !RayCollidingAbove()) {
        // With no ceiling in the way the bot tries to gain height instead of walking sideways, and
        // fires whether or not it jumped.
        if (jumpcounter <= 0.0f && grounded() && !isDead) {
            jump();
            jumpcounter = randomCount(2, 4);
        }
        FireAtSight();
    }
}

void AI::RunAwayFromPlayer() {
    // Flight starts at runhp itself: with runhp 40, a health of 40 flees and 41 does not.
    if (!bodytransform || isDead || !enemyBody || !enemyHealth || enemyHealth->health > float(runhp)) return;
    const Vec2 body = bodyPosition();
    const Vec2 opponent = opponentPosition();
    // Steps away from the opponent; at equal x it goes left.
    if (body.x <= opponent.x) moveleft();
    else moveright();
    const bool higher = body.y > opponent.y;
    if (higher && jumpcounter <= 0.0f) {
        jump();
        jumpcounter = randomCount(3, 5);
    }
    // From above, the bot gets a second pull the same way and so leaves faster. At equal x there
    // is no second pull.
    if (higher && body.x < opponent.x) moveleft();
    else if (higher && body.x > opponent.x) moveright();
    else return;
    if (jumpcounter <= 0.0f) {
        jump();
        jumpcounter = randomCount(3, 5);
    }
}

void AI::RunAwayFromTrap() {
    castProbes();
    fleeTraps();
}

void AI::fleeTraps() {
    if (!bodytransform || isDead) return;
    // Tests the hit and not the kinds, because the last reaction on each side answers to any
    // shape, named or not.
    if (probes_.left.hit) fleeTrapOnLeft(probes_.left);
    if (probes_.right.hit) fleeTrapOnRight(probes_.right);
}

void AI::fleeTrapOnLeft(const Probe& probe) {
    const uint32_t kinds = probe.kinds;
    if (kinds & AINames::kSaw) {
        moveright();
        moveright();
        if (coinFlip()) jumpAttempt(0.3f, 1, 3);
    }
    if (kinds & AINames::kVoyvodaClone) {
        engine::Log::info("voyvoda");
        // The counter ends at exactly 2, below the threshold of 3.0, so the next pass may try
        // again at once; in practice the legs set the pace.
        jumpAttempt(3.0f, 2, 3);
    }
    if (kinds & AINames::kShortStake) {
        engine::Log::info("kazik");
        moveright();
        moveright();
        if (coinFlip()) jumpAttempt(0.5f, 1, 3);
    }
    // The wall's name counts only in the listed levels; elsewhere it is handled like any other
    // shape below.
    if ((kinds & AINames::kLeftWall) && AINames::inLevels(AINames::leftWallArenas, level())) {
        engine::Log::info("wall avoid");
        moveright();
        moveright();
        if (coinFlip()) jumpAttempt(0.3f, 1, 3);
    }
    // Compares the hit object's own position, not the point of contact, so a wide shape whose
    // origin lies to the right of the body is passed over.
    if (positionOf(probe.hit.collider->gameObject()).x <= bodyPosition().x) {
        moveright();
        if (jumpcounter <= 0.0f && grounded()) {
            jump();
            // An armed bot waits 3 or 4 seconds, an unarmed one 2, so it hops more often while
            // looking for a weapon.
            jumpcounter = hasWeapon ? randomCount(3, 5) : 2.0f;
        }
    }
}

void AI::fleeTrapOnRight(const Probe& probe) {
    const uint32_t kinds = probe.kinds;
    if (kinds & AINames::kLongStake) {
        engine::Log::info("kazik");
        moveleft();
        moveleft();
        if (coinFlip()) jumpAttempt(1.0f, 1, 3);
    }
    if ((kinds & AINames::kVoyvodaClone) && jumpcounter <= 1.0f) {
        jumpcounter = 0.0f;
        engine::Log::info("voyvoda");
        jump();
        // The long wait also blocks the jump further down, which needs 0.5 or less.
        jumpcounter = engine::Random::range(3.5f, 4.0f);
        if (level() == kArenaWithHopRight) moveright();
    }
    if (positionOf(probe.hit.collider->gameObject()).x >= bodyPosition().x) {
        moveleft();
        if (jumpcounter <= 0.5f && grounded()) {
            jump();
            // The unarmed wait is a fractional draw between 1.5 and 4 seconds, the armed one a
            // whole 2 or 3.
            jumpcounter = hasWeapon ? randomCount(2, 4) : engine::Random::range(1.5f, 4.0f);
        }
    }
    if ((kinds & AINames::kRightWall) && AINames::inLevels(AINames::rightWallArenas, level())) {
        engine::Log::info("wall avoid");
        moveleft();
        moveleft();
        if (coinFlip()) jumpAttempt(0.3f, 1, 3);
    }
}

// ---- moves and jumps ----

bool AI::grounded() const { return creature && creature->isGrounded; }

// The leg's limb is looked up again only when the leg is another object.
bool AI::legGrounded(const engine::Ref<engine::GameObject>& leg, LegLimb& cached) const {
    engine::GameObject* object = leg.get();
    if (!object) return false;
    // The second test repeats the search when the limb is gone or was never found, so a missing
    // limb is not remembered as final.
    if (cached.leg != object || !cached.limb) {
        cached.leg = object;
        cached.limb = object->getComponent<RagdollLimb>();
    }
    const RagdollLimb* limb = cached.limb.get();
    return limb && limb->isGrounded;
}

void AI::jumpAttempt(float threshold, int low, int high) {
    // The threshold is how early the jump may come: at 1.0, a counter of 0.8 goes through and 1.4
    // does not.
    if (jumpcounter > threshold) return;
    jumpcounter = 0.0f;
    jump();
    // Must follow jump(), which writes its own 2 or 3 seconds. The wait starts even when the legs
    // refused, so a failed attempt also uses up the turn.
    jumpcounter = randomCount(low, high);
}

void AI::keepGoing() {
    // walk() may turn these flags round, so the second test sees the direction as it stands after
    // the first pair of steps.
    if (moveleftbool) {
        moveleft();
        moveleft();
    }
    if (moverightbool) {
        moveright();
        moveright();
    }
}

void AI::moveleft() { walk(-movementSpeed); }

void AI::moveright() { walk(movementSpeed); }

// Only the centre-of-mass limb is pushed; joints and muscles bring the rest.
void AI::walk(float targetSpeed) {
    if (isDead) return;
    // Fetched anew on each call, so a limb or rigidbody that has gone leaves rb empty and the push
    // is skipped.
    const RagdollLimb* centre = creature ? creature->centerOfMass.get() : nullptr;
    rb = centre ? centre->rigidbody : nullptr;
    if (rb) {
        const Vec2 v = rb->velocity();
        // With a frame of 0.02 seconds and a factor of 25 the weight is 0.5: from rest toward -2.5
        // the speed becomes -1.25, and -1.875 after a second call. From 0.04 seconds on it is held
        // at 1, so the speed cannot overshoot.
        const float t = engine::math::clamp01(engine::Time::deltaTime() * float(movementLerpFactor));
        // The target keeps the current v.y, so walking leaves jumps and falls alone.
        rb->setVelocity(v + (Vec2{targetSpeed, v.y} - v) * t);
    }
    // The walking direction follows where the body really went.
    const float x = bodyPosition().x;
    // Within a step the position is fixed, so only the step's first walk can see a change. In the
    // air or standing still, the flags keep their last value.
    if (x > oldPosition && grounded()) {
        moverightbool = true;
        moveleftbool = false;
    } else if (x < oldPosition && grounded()) {
        moverightbool = false;
        moveleftbool = true;
    }
    oldPosition = x;
}

// With only leg1 on the ground the bot still jumps one draw in seven.
void AI::jump() {
    // leg1 must be on the ground in every case; the draw below only excuses leg2. A refused jump
    // leaves jumpcounter as it was.
    if (isDead || !legGrounded(leg1, leg1Limb_)) return;
    if (engine::Random::range(1, 8) != 5 && !legGrounded(leg2, leg2Limb_)) return;
    const RagdollLimb* centre = creature ? creature->centerOfMass.get() : nullptr;
    rb = centre ? centre->rigidbody : nullptr;
    if (!rb) return;
    rb->addForce({0.0f, float(jumpForce)}, engine::ForceMode2D::Impulse);
    // A default wait; callers that want another one set it after this call.
    jumpcounter = randomCount(2, 4);
}

engine::Routine AI::JumpToRight(float time) { return jumpSideways(time, 1.0f); }

engine::Routine AI::JumpToLeft(float time) { return jumpSideways(time, -1.0f); }

engine::Routine AI::jumpSideways(float time, float side) {
    co_await engine::WaitSeconds(kHopDelay);
    jump();
    const Vec2 start = transform().position();
    // Read after the wait and the jump, so the hop starts where the bot is by then. At a
    // movementSpeed of 2.5 the end lies 1.25 units to the side.
    const Vec2 end = start + transform().right() * (side * movementSpeed * kHopReach);
    float elapsed = 0.0f;
    // A time of zero or less skips the loop and with it the division. The end itself is not
    // reached: with time 1 and frames of 0.25 seconds the last position set is three quarters of
    // the way.
    while (elapsed < time) {
        transform().setPosition(Vec2::lerp(start, end, engine::math::clamp01(elapsed / time)));
        elapsed += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
}

// ---- aiming and using the weapon ----

void AI::OnAim() {
    // The weapon arm is the parent of the object the hand holds items under; if any link is
    // missing, the arm keeps its rotation.
    engine::GameObject* hold = ınteract ? ınteract->parent.get() : nullptr;
    engine::Transform* arm = hold ? hold->transform().parent() : nullptr;
    RagdollLimb* limb = arm ? arm->gameObject().getComponent<RagdollLimb>() : nullptr;
    if (!limb) return;
    if (moveleftbool) limb->muscleRotation = kAimLeft;
    if (moverightbool) limb->muscleRotation = kAimRight;
}

void AI::OnAttack() {
    engine::GameObject* held = ınteract ? ınteract->currentInteractable.get() : nullptr;
    // Checked again here because this is also a registered operation that can be called without
    // decide().
    if (!held || !attacktrue) return;
    if (IInteractable* item = held->getComponent<IInteractable>()) item->interactbot();
}

void AI::FireAtSight() {
    if (!hasWeapon || isDead || !enemyBody) return;
    // The muzzle comes from the gun found on or below the bot, while the shot goes through the
    // item in hand.
    const Gun* gun = ownGun();
    if (!gun || !gun->startPosition) return;
    const engine::RaycastHit2D& sight = sightLine(*gun);
    // The shape met must belong to a fighter, so a wall that stops the line also stops the shot.
    if (!sight || !isFighterShape(sight.collider->gameObject())) return;
    engine::GameObject* held = ınteract ? ınteract->currentInteractable.get() : nullptr;
    if (Gun* heldGun = held ? held->getComponent<Gun>() : nullptr) heldGun->interact();
}

// The gun on the bot or below it changes only with the held item.
Gun* AI::ownGun() {
    engine::GameObject* held = ınteract ? ınteract->currentInteractable.get() : nullptr;
    // Searches again when the held item changes, when the remembered gun is gone, or when there is
    // no hand to compare with. If no gun was found, every call searches.
    if (!ınteract || gunHeldItem_ != held || !gun_) {
        gunHeldItem_ = held;
        gun_ = gameObject().getComponentInChildren<Gun>();
    }
    return gun_.get();
}

// Within a physics step the muzzle and the opponent stay where they are.
const engine::RaycastHit2D& AI::sightLine(const Gun& gun) {
    if (!sightCast_) {
        sight_ = engine::Physics2D::linecast(positionOf(*gun.startPosition), opponentPosition(),
                                             enemySightLayerMask);
        // Kept only within a step; outside one, each call casts again. The returned reference
        // points at this member, so the next cast overwrites it.
        sightCast_ = inStep_;
    }
    return sight_;
}

void AI::UpdateAnimations() {
    if (!animator) return;
    if (moverightbool) {
        animator->setBool(walkRightId_, true);
        animator->setBool(walkLeftId_, false);
    }
    if (moveleftbool) {
        animator->setBool(walkRightId_, false);
        animator->setBool(walkLeftId_, true);
    }
    // Comes last so that it overrides both walking flags and shows the bot standing.
    if (targetreached) {
        animator->setBool(walkRightId_, false);
        animator->setBool(walkLeftId_, false);
    }
}

// ---- weapons ----

void AI::newequipable() {
    tagged_.clear();
    gameObject().runtime().findAllWithTag(Tags::Equipable, tagged_);
    equipables.clear();
    for (engine::GameObject* item : tagged_) {
        const Gun* gun = item->getComponent<Gun>();
        // Tagged items without a Gun stay in the list; only guns already in use are left out.
        if (!gun || !gun->alreadyequipped) equipables.emplace_back(item);
    }
    whicequipable = 0;
    // Picks the one further left of the first two: positions 4 and 1 give index 1, as do equal
    // ones. With fewer than two items the index is 0.
    if (equipables.size() >= 2 && !(positionOf(*equipables[0]).x < positionOf(*equipables[1]).x)) whicequipable = 1;
}

// Of equal distances the earliest in the list wins; an empty list leaves
// `closestWeapon` as it was.
engine::GameObject* AI::GetClosestWeapon(const std::vector<engine::Ref<engine::GameObject>>& weapons) {
    // Measured from this object, while the position tests below use bodytransform.
    const Vec2 from = transform().position();
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& weapon : weapons) {
        if (!weapon) continue;
        const float d = Vec2::distance(positionOf(*weapon), from);
        if (d < bestDistance) {
            best = weapon.get();
            bestDistance = d;
        }
    }
    if (best) closestWeapon = best;
    return best;
}

// Keeps weapons at or below this object's height, whether or not they lie on anything. It passes
// through GetClosestWeapon(), so it replaces closestWeapon as well.
engine::GameObject* AI::GetClosestWeaponOnGround(const std::vector<engine::Ref<engine::GameObject>>& weapons) {
    const float top = transform().position().y;
    std::vector<engine::Ref<engine::GameObject>> low;
    for (const auto& weapon : weapons) {
        if (weapon && positionOf(*weapon).y <= top) low.push_back(weapon);
    }
    return GetClosestWeapon(low);
}

// ---- position tests ----

bool AI::WeaponIsLeft() const { return closestWeapon && bodyPosition().x >= positionOf(*closestWeapon).x; }
// Equal x counts as left and equal y as above, so with a weapon exactly one of each pair is true,
// and without one none is.
bool AI::WeaponIsRight() const { return closestWeapon && bodyPosition().x < positionOf(*closestWeapon).x; }
bool AI::WeaponIsAbove() const { return closestWeapon && bodyPosition().y <= positionOf(*closestWeapon).y; }
bool AI::WeaponIsBelow() const { return closestWeapon && bodyPosition().y > positionOf(*closestWeapon).y; }
bool AI::PlayerIsAbove() const { return enemyBody && bodyPosition().y < opponentPosition().y; }
bool AI::PlayerIsBelow() const { return enemyBody && bodyPosition().y > opponentPosition().y; }
bool AI::PlayerIsLeft() const { return enemyBody && bodyPosition().x > opponentPosition().x; }
// Equal x counts as right here, the reverse of the weapon tests, while equal height is neither
// above nor below.
bool AI::PlayerIsRight() const { return enemyBody && bodyPosition().x <= opponentPosition().x; }

// The answer is held a short while after the ceiling is gone.
bool AI::RayCollidingAbove() {
    // Asking changes the answer. Arena shapes say yes each time, but another shape does so only
    // once the timer has run out, and that yes restarts it, so a second question in the same pass
    // gets a no.
    if (hitUP && (hitUP.collider->gameObject().compareTag(Tags::Environment) || abovecollisiontimer <= 0.0f)) {
        abovecollisiontimer = engine::Random::range(0.2f, 0.3f);
        engine::Log::info("Colliding ABOVE");
        return true;
    }
    // The timer starts at 0.2 to 0.3 and counts here down to 0.1: from 0.25, the answer lasts
    // about 0.15 seconds after the last hit.
    return !hitUP && abovecollisiontimer >= 0.1f;
}

bool AI::RayCollidingBelow() const { return hitDown && hitDown.collider->gameObject().compareTag(Tags::Environment); }

// ---- targets ----

void AI::collectTargets() {
    tagged_.clear();
    gameObject().runtime().findAllWithTag(Tags::BodyEnemy, tagged_);
    if (engine::GameObject* player = gameObject().runtime().findWithTag(Tags::BodyPlayer)) tagged_.push_back(player);
    targets.clear();
    for (engine::GameObject* body : tagged_) {
        engine::GameObject* owner = twoLevelsUp(*body);
        // The bot's own body carries the enemy tag too, so it is recognised by its owner and
        // skipped.
        if (owner == &gameObject()) continue;
        const EnemyHealth* health = owner ? owner->getComponent<EnemyHealth>() : nullptr;
        // Drops the dead only where an EnemyHealth says so; a body whose owner has none stays a
        // target.
        if (health && health->alreadydied) continue;
        targets.emplace_back(body);
    }
}

void AI::newtarget() {
    collectTargets();
    whichtarget = engine::Random::range(0, int(targets.size()) - 1);
}

void AI::settarget() {
    collectTargets();
    for (const auto& body : targets) {
        engine::GameObject* owner = body ? twoLevelsUp(*body) : nullptr;
        if (owner && owner->name() == newtargetname) whichtarget = int(targets.size()) - 1;
    }
}

// Without a game manager the level is 0, so the hop to the right tied to one arena does not
// happen.
int AI::level() const { return gameManagement ? gameManagement->level : 0; }
