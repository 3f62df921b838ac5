/*
 * Moves one fighter from its input. The input callbacks only store moveVector; update runs the
 * timers, walk flags, automatic fire and the arming of the second jump, and fixedUpdate turns the
 * stored input into velocities, gravity scales and jump impulses. Each physics step first
 * refreshes horizontalMove, speed and centerOfMass, and the helpers after it rely on those values.
 * Until startFight is set, the side check is all that runs in either loop. Death ends driving,
 * jumping and firing, but not the braking on a change of direction.
 */
#include "game/ragdoll/FlopkinController.h"

#include <algorithm>
#include <string_view>

#include "engine/anim/FeedbackPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/ObjectNames.h"
#include "game/common/StoredSettings.h"
#include "game/common/Tags.h"
#include "game/ragdoll/Flopkin.h"
#include "game/ragdoll/FollowMouse.h"
#include "game/ragdoll/HeldGun.h"

using engine::Rigidbody2D;
using engine::Vec2;

namespace Flopkins {

namespace {

constexpr std::string_view kMoveAction = "move";
constexpr std::string_view kJumpAction = "jump";
// Rising faster than this pulls hard (and earns a landing dust); between
// the two thresholds the scale stays as it was.
constexpr float kSlowRiseLimit = 9.0f;
constexpr float kFastRiseLimit = 13.0f;
constexpr float kFastRiseGravityFactor = 4.0f;
// Compared with a squared length, so it stands for a vector about 0.00001 long.
constexpr float kStillTolerance = 9.9999994e-11f;
constexpr float kWalkDustSeconds = 0.1f;
constexpr float kPunchFlashSeconds = 0.1f;
constexpr float kLandingDustSeconds = 0.6f;
constexpr float kLandingDustScale = 0.7f;
// Puts the dust a little to the right of the body and a little below the height marker.
constexpr Vec2 kLandingDustShift{0.1f, -0.1f};

const auto flopkinControllerRegistration = engine::registerComponent<FlopkinController>("FlopkinController")
                                               .field("inSecondJump", &FlopkinController::inSecondJump)
                                               .field("hips", &FlopkinController::hips)
                                               .field("_inputSystem", &FlopkinController::_inputSystem)
                                               .field("waitint", &FlopkinController::waitint)
                                               .field("_waitBool", &FlopkinController::_waitBool)
                                               .field("hitPlayer", &FlopkinController::hitPlayer)
                                               .field("whatside", &FlopkinController::whatside)
                                               .field("startFight", &FlopkinController::startFight)
                                               .field("whatPlayer", &FlopkinController::whatPlayer)
                                               .field("m_ManyPlayer", &FlopkinController::m_ManyPlayer)
                                               .field("_enemy", &FlopkinController::_enemy)
                                               .field("enemyLayerMask", &FlopkinController::enemyLayerMask)
                                               .field("isSecondJump", &FlopkinController::isSecondJump)
                                               .field("isFirstJump", &FlopkinController::isFirstJump)
                                               .field("lerpRot", &FlopkinController::lerpRot)
                                               .field("movementSpeed", &FlopkinController::movementSpeed)
                                               .field("meleeweapon", &FlopkinController::meleeweapon)
                                               .field("audioSource", &FlopkinController::audioSource)
                                               .field("meleeaudio", &FlopkinController::meleeaudio)
                                               .field("canmelee", &FlopkinController::canmelee)
                                               .field("movementLerpFactor", &FlopkinController::movementLerpFactor)
                                               .field("jumpMovementSpeed", &FlopkinController::jumpMovementSpeed)
                                               .field("jumpDelay", &FlopkinController::jumpDelay)
                                               .field("lastJumpTime", &FlopkinController::lastJumpTime)
                                               .field("jumpForce", &FlopkinController::jumpForce)
                                               .field("jumpGravityScale", &FlopkinController::jumpGravityScale)
                                               .field("fallGravityScale", &FlopkinController::fallGravityScale)
                                               .field("groundGravityScale", &FlopkinController::groundGravityScale)
                                               .field("isRemoveYVelocityBeforeJumping", &FlopkinController::isRemoveYVelocityBeforeJumping)
                                               .field("isRemoveXVelocityBeforeDirectionSwitch",
                            &FlopkinController::isRemoveXVelocityBeforeDirectionSwitch)
                     .field("interact", &FlopkinController::interact)
                     .field("rb2", &FlopkinController::rb2)
                     .field("followMouse", &FlopkinController::followMouse)
                     .field("punchcounter", &FlopkinController::punchcounter)
                     .field("punchcounterreturn", &FlopkinController::punchcounterreturn)
                     .field("punchforce", &FlopkinController::punchforce)
                     .field("groundlimb", &FlopkinController::groundlimb)
                     .field("isSmootherWalking", &FlopkinController::isSmootherWalking)
                     .field("thisbody", &FlopkinController::thisbody)
                     .field("walkparticle", &FlopkinController::walkparticle)
                     .field("punchparticle", &FlopkinController::punchparticle)
                     .field("armtransform", &FlopkinController::armtransform)
                     .field("feet", &FlopkinController::feet)
                     .field("particlecounter", &FlopkinController::particlecounter)
                     .field("particlecounterreturn", &FlopkinController::particlecounterreturn)
                     .field("jumpparticlebool", &FlopkinController::jumpparticlebool)
                     .field("usejumpparticle", &FlopkinController::usejumpparticle)
                     .field("jumpparticle", &FlopkinController::jumpparticle)
                     .field("jumpparticletransform", &FlopkinController::jumpparticletransform)
                     .field("creature", &FlopkinController::creature)
                     .field("moveVector", &FlopkinController::moveVector)
                     .field("isDead", &FlopkinController::isDead)
                     .field("horizontalMove", &FlopkinController::horizontalMove)
                     .field("speed", &FlopkinController::speed)
                     .field("centerOfMass", &FlopkinController::centerOfMass)
                     .field("seconjumpDelay", &FlopkinController::seconjumpDelay)
                     .field("canSecondJump", &FlopkinController::canSecondJump)
                     .field("secondJump", &FlopkinController::secondJump)
                     .field("insecondPress", &FlopkinController::insecondPress)
                     .op("Jump", &FlopkinController::Jump)
                     .op("SideControl", &FlopkinController::SideControl)
                     .op("WaitCounter", &FlopkinController::WaitCounter)
                     .op("UpdateAnimations", &FlopkinController::UpdateAnimations)
                     .op("walkparticleinitiate", &FlopkinController::walkparticleinitiate)
                     .op("punchparticleinitiate", &FlopkinController::punchparticleinitiate)
                     .op("kick", &FlopkinController::kick);

// Clones an effect and removes it after its lifetime; nothing when the
// template is not set.
engine::GameObject* spawnEffect(const engine::TemplateRef& effect, Vec2 position, float seconds,
                                engine::GameObject* parent = nullptr) {
    if (!effect) return nullptr;
    engine::GameObject* clone = engine::instantiate(effect, position, 0.0f, parent);
    // The removal is arranged at once, so callers need not keep the pointer; they use it only to
    // adjust the clone, and it may be null.
    if (clone) clone->runtime().destroy(clone, seconds);
    return clone;
}

}  // namespace

void FlopkinController::awake() {
    creature = getComponent<Flopkin>();
    // The counters themselves are counted down, so their starting values are copied here as the
    // full lengths to go back to.
    particlecounterreturn = particlecounter;
    punchcounterreturn = punchcounter;
}

void FlopkinController::start() {
    audioSource = getComponent<engine::AudioSource>();
    // Called by name, so the text must match the name registered above. Until it has run, update
    // leaves whatside alone.
    invoke("WaitCounter", float(waitint));
    if (engine::PlayerInput* input = _inputSystem.get()) input->setEnabled(true);
    // Must come before findEnemy, which does nothing unless this is 2. It also replaces a value
    // set in content.
    m_ManyPlayer = StoredSettings::whatplayer.read();
    findEnemy();
    listenToInput();
}

// Each of the two players takes the other's body as the enemy. With another player count, or a
// whatPlayer other than 1 or 2, _enemy keeps the value it had.
void FlopkinController::findEnemy() {
    if (m_ManyPlayer != 2) return;
    const engine::Runtime& runtime = gameObject().runtime();
    if (whatPlayer == 1) _enemy = runtime.find(ObjectNames::Player2Body);
    if (whatPlayer == 2) _enemy = runtime.find(ObjectNames::Player1Body);
}

void FlopkinController::listenToInput() {
    engine::PlayerInput* input = _inputSystem.get();
    if (!input) {
        engine::Log::error("FlopkinController at '" + gameObject().path() + "' has no _inputSystem: it gets no input");
        return;
    }
    input->listen(kMoveAction, *this, [this](const engine::ActionContext& c) { OnMove(c); });
    input->listen(kJumpAction, *this, [this](const engine::ActionContext& c) { OnJump(c); });
}

// Stores both parts, so the move action's y can ask for a jump too: jumps() takes y above 0 as the
// wish.
void FlopkinController::OnMove(const engine::ActionContext& context) { moveVector = context.readValue(); }

// Changes y alone, so a jump press while walking keeps the walking direction.
void FlopkinController::OnJump(const engine::ActionContext& context) { moveVector.y = context.readValue().y; }

void FlopkinController::WaitCounter() { _waitBool = true; }

void FlopkinController::SideControl() {
    // The creature's centre, not the per-step copy: the side is told before the fight starts too.
    const Flopkin* c = creature.get();
    const RagdollLimb* centre = c ? c->centerOfMass.get() : nullptr;
    const Rigidbody2D* body = centre ? centre->rigidbody.get() : nullptr;
    // World x = 0 divides the sides: a centre at -3 gives 1, at 0 or 4 gives 2. Without a centre
    // body the last side stays.
    if (body) whatside = body->position().x >= 0.0f ? 2 : 1;
}

void FlopkinController::UpdateAnimations() {
    if (Flopkin* c = creature.get()) c->PlayWalkAnimation(moveVector);
}

bool FlopkinController::creatureGrounded() const {
    const Flopkin* c = creature.get();
    return c && c->isGrounded;
}

// ---- every frame ----

void FlopkinController::update() {
    if (_waitBool) SideControl();
    if (!startFight) return;
    if (!isDead) {
        UpdateAnimations();
        countDownTimers();
    }
    // A false canmelee means the melee weapon is out. When the counter has run down, the weapon is
    // put away once; canmelee then keeps this branch shut until the next strike.
    if (punchcounter <= 0.0f && !canmelee) {
        canmelee = true;
        if (engine::GameObject* melee = meleeweapon.get()) melee->setActive(false);
    }
    if (isDead) return;
    autoFire();
    armSecondJump();
}

void FlopkinController::countDownTimers() {
    const float dt = engine::Time::deltaTime();
    // punchcounter may fall below 0, since its test is for 0 or less. particlecounter is stopped
    // at exactly 0, because spawnWalkDustIf compares it with 0.
    punchcounter -= dt;
    particlecounter = std::max(0.0f, particlecounter - dt);
}

void FlopkinController::autoFire() {
    const HandSlot* hand = interact.get();
    engine::GameObject* item = hand ? hand->heldItem() : nullptr;
    if (m_ManyPlayer != 2 || !item) return;
    HeldGun* gun = item->getComponent<HeldGun>();
    const engine::GameObject* muzzle = gun ? gun->muzzle() : nullptr;
    const engine::GameObject* enemy = _enemy.get();
    // Without a fresh line of fire there is nothing to judge: an old hit may name a shape that is gone.
    gunhit = {};
    if (!muzzle || !enemy) return;
    gunhit = engine::Physics2D::linecast(muzzle->transform().position(), enemy->transform().position(), enemyLayerMask);
    // The mask decides which shapes can stop the line, the tag whether the one that did is a
    // player's body. Scenery on the mask standing between the two keeps the gun quiet.
    if (gunhit && gunhit.collider->gameObject().compareTag(Tags::BodyPlayer)) gun->interact();
}

// Runs per frame, because pressedThisFrame holds for one frame and a physics step could miss it.
// The press is kept in insecondPress for jumps() to use.
void FlopkinController::armSecondJump() {
    // secondJump is set by the first jump, so a press before that jump does not count.
    if (!canSecondJump || !secondJump) return;
    const engine::InputSystem& input = engine::InputSystem::current();
    static const engine::Key kSecondJumpKey = engine::Key::named("W");
    if (whatPlayer == 1 && input.pad(1, engine::GamepadControl::RightStickUp).pressedThisFrame) insecondPress = true;
    if (whatPlayer == 2 && input.key(kSecondJumpKey).pressedThisFrame) insecondPress = true;
}

// ---- every physics step ----

void FlopkinController::fixedUpdate() {
    if (!startFight) return;
    const bool grounded = creatureGrounded();
    horizontalMove = {moveVector.x, 0.0f};
    speed = float(grounded ? movementSpeed : jumpMovementSpeed);
    const Flopkin* c = creature.get();
    const RagdollLimb* centre = c ? c->centerOfMass.get() : nullptr;
    // Taken afresh each step, since Flopkin may have chosen another centre. jump() and Jump() push
    // this copy, so it must be current before jumps() runs.
    centerOfMass = centre ? centre->rigidbody : engine::Ref<Rigidbody2D>();
    Rigidbody2D* body = centerOfMass.get();
    // Past this point a centre body exists, which means creature is set as well; the helpers below
    // use creature without checking it.
    if (!body) return;
    if (isSmootherWalking && grounded) smoothWalking();
    applyJumpGravity(grounded);
    brakeOnDirectionSwitch(*body);
    if (isDead) return;
    // drive writes the centre's velocity outright, so it comes before jumps; the other way round
    // it would overwrite the sideways part of the jump impulse.
    drive(*body);
    jumps(grounded);
}

void FlopkinController::smoothWalking() {
    const float step = engine::Time::fixedDeltaTime();
    const float dt = engine::Time::deltaTime();
    for (const engine::Ref<RagdollLimb>& ref : creature->ragdollLimbs) {
        const RagdollLimb* limb = ref.get();
        Rigidbody2D* body = limb ? limb->rigidbody.get() : nullptr;
        if (!body || !limb->isMuscleActive || !limb->isActiveGroundDetection) continue;
        const Vec2 v = body->velocity();
        // Starts at 0 for each limb in each step, so no damping state is carried over. Only the
        // vertical speed is drawn towards 0; x is written back unchanged.
        float smoothing = 0.0f;
        body->setVelocity({v.x, engine::math::smoothDamp(v.y, 0.0f, smoothing, step, engine::math::kInfinity, dt)});
    }
}

void FlopkinController::applyJumpGravity(bool grounded) {
    const auto& limbs = creature->ragdollLimbs;
    // Death counts as standing here, so a dead fighter's limbs match neither branch of the loop
    // and keep their last gravity scales. Dust still owed from a fast rise is spawned even if the
    // body is in the air.
    const bool standing = grounded || isDead;
    if (standing && !limbs.empty()) spawnLandingDust();
    for (const engine::Ref<RagdollLimb>& ref : limbs) {
        const RagdollLimb* limb = ref.get();
        Rigidbody2D* body = limb ? limb->rigidbody.get() : nullptr;
        if (!body) continue;
        if (!standing) setJumpPhaseGravity(*body);
        else if (!isDead) body->setGravityScale(groundGravityScale);
    }
}

// Judged limb by limb, so limbs of one fighter can have different scales in the same step. A
// vertical speed of -2 takes fallGravityScale, 5 takes jumpGravityScale, 11 keeps the scale it
// had, and 14 takes four times jumpGravityScale. A speed of exactly 0 changes nothing.
void FlopkinController::setJumpPhaseGravity(Rigidbody2D& body) {
    const float vy = body.velocity().y;
    if (vy < 0.0f) {
        body.setGravityScale(fallGravityScale);
    } else if (vy > 0.0f && vy < kSlowRiseLimit) {
        body.setGravityScale(jumpGravityScale);
    } else if (vy > kFastRiseLimit) {
        // Remembered until the fighter next stands, when spawnLandingDust uses it up. Several fast
        // limbs still make one puff.
        jumpparticlebool = true;
        body.setGravityScale(kFastRiseGravityFactor * jumpGravityScale);
    }
}

void FlopkinController::spawnLandingDust() {
    if (!usejumpparticle || !jumpparticlebool) return;
    // Cleared before the two objects are checked, so a landing uses the mark up even when one of
    // them is not set.
    jumpparticlebool = false;
    const engine::GameObject* body = thisbody.get();
    const engine::GameObject* height = jumpparticletransform.get();
    if (!body || !height) return;
    // The body gives x and the marker gives y, so the height of the dust does not depend on the
    // body's own height.
    const Vec2 at{body->transform().position().x + kLandingDustShift.x,
                  height->transform().position().y + kLandingDustShift.y};
    if (engine::GameObject* dust = spawnEffect(jumpparticle, at, kLandingDustSeconds))
        dust->transform().setLocalScale({kLandingDustScale, kLandingDustScale});
}

void FlopkinController::brakeOnDirectionSwitch(const Rigidbody2D& centre) {
    if (!isRemoveXVelocityBeforeDirectionSwitch) return;
    const Vec2 v = centre.velocity();
    // Needs real movement against real input: with either at 0 there is no reversal, and letting
    // go of the stick does not brake here.
    const bool reversing = (v.x > 0.0f && horizontalMove.x < 0.0f) || (v.x < 0.0f && horizontalMove.x > 0.0f);
    if (!reversing) return;
    for (const engine::Ref<RagdollLimb>& ref : creature->ragdollLimbs) {
        const RagdollLimb* limb = ref.get();
        // Each limb takes the centre's vertical speed, not its own: with the centre at (4, -2) and
        // input to the left, all limbs go on with (0, -2).
        if (Rigidbody2D* body = limb ? limb->rigidbody.get() : nullptr) body->setVelocity({0.0f, v.y});
    }
}

// A kinematic body under the feet (a platform) carries the fighter: walking
// is relative to it, and slowing at the top of its bob it does not throw the
// fighter up (a jump is let go).
void FlopkinController::drive(Rigidbody2D& centre) {
    const Rigidbody2D* ground = creature ? creature->groundBody() : nullptr;
    // Only a kinematic body carries; on a loose dynamic body the fighter moves as on plain ground.
    const bool carried = ground && ground->isKinematic();
    const Vec2 carrier = carried ? ground->stepVelocity() : Vec2{};
    float vy = centre.velocity().y;
    // Compared with (0, vy): standing still on ground stops dead, falling with no input keeps its fall.
    if ((moveVector - Vec2{0.0f, vy}).sqrMagnitude() < kStillTolerance) {
        // On a platform, standing still means moving at the platform's speed; elsewhere carrier is
        // zero and the centre stops.
        centre.setVelocity(carrier);
        return;
    }
    // For jumpDelay after a jump the rise is left alone, or the clamp below would pull the jump
    // back down to the platform's speed.
    if (carried && jumpDelayOver(jumpDelay)) {
        keepOnCarrier(carrier.y);
        // vy was read before keepOnCarrier changed the bodies, so it needs the same limit. With
        // the platform rising at 0.5, a centre at 2 goes down to 0.5 and one at -1 stays at -1.
        vy = std::min(vy, carrier.y);
    }
    // Speed 6 with input -1 on a platform moving at 2 gives x = -4. The vertical speed is passed
    // through, so gravity and jumps keep their effect.
    centre.setVelocity({speed * horizontalMove.x + carrier.x, vy});
}

void FlopkinController::keepOnCarrier(float carrierRise) {
    for (const engine::Ref<RagdollLimb>& ref : creature->ragdollLimbs) {
        const RagdollLimb* limb = ref.get();
        Rigidbody2D* body = limb ? limb->rigidbody.get() : nullptr;
        if (!body) continue;
        const Vec2 v = body->velocity();
        // Only limbs rising faster than the platform are held back; slower or falling ones keep
        // their speed, and x is untouched.
        if (v.y > carrierRise) body->setVelocity({v.x, carrierRise});
    }
}

// Both delays are measured from the last jump(), whether that was a first or a second one.
bool FlopkinController::jumpDelayOver(float delay) const { return engine::Time::time() >= lastJumpTime + delay; }

void FlopkinController::jumps(bool grounded) {
    const bool wantsJump = moveVector.y > 0.0f;
    if (!canSecondJump) {
        // The wish is a held value, not a single press: with y kept above 0 the fighter jumps
        // again as soon as it is grounded and the delay is over.
        if (wantsJump && grounded && jumpDelayOver(jumpDelay)) jump();
        return;
    }
    // Standing ends the pair of jumps and drops an unused press. It comes before the jump test,
    // which needs secondJump to be false, so a landed fighter can jump again in the same step.
    if (m_ManyPlayer == 2 && grounded) {
        insecondPress = false;
        secondJump = false;
    }
    if (wantsJump && grounded && jumpDelayOver(jumpDelay) && !secondJump) {
        jump();
        // Opens the way for armSecondJump to accept a press, and blocks another first jump
        // meanwhile.
        secondJump = true;
    }
    if (insecondPress && secondJump) {
        engine::Log::info("Second Jump Dump");
        // An early press is not lost: it stays set while the delay runs, and the jump follows once
        // seconjumpDelay has passed, unless a landing clears the press first.
        if (jumpDelayOver(seconjumpDelay)) {
            jump();
            secondJump = false;
        }
    }
}

void FlopkinController::jump() {
    Rigidbody2D* centre = centerOfMass.get();
    if (!centre) return;
    // Comes before the impulse, so that a fall already under way does not eat up part of the jump.
    clearVerticalSpeeds(*centre);
    // Lets the next grounded step raise walking dust at once instead of waiting out the counter.
    particlecounter = 0.0f;
    jumpImpulse(*centre);
    lastJumpTime = engine::Time::time();
}

void FlopkinController::clearVerticalSpeeds(const Rigidbody2D& centre) {
    if (!isRemoveYVelocityBeforeJumping) return;
    // Read once, then given to each limb, so the whole body leaves the ground at the centre's
    // sideways speed: a centre at (3, -4) puts all limbs at (3, 0).
    const float vx = centre.velocity().x;
    for (const engine::Ref<RagdollLimb>& ref : creature->ragdollLimbs) {
        const RagdollLimb* limb = ref.get();
        if (Rigidbody2D* body = limb ? limb->rigidbody.get() : nullptr) body->setVelocity({vx, 0.0f});
    }
}

void FlopkinController::jumpImpulse(Rigidbody2D& centre) {
    const float force = float(jumpForce);
    // The input's x scales the sideways push while the upward push is always the full force: force
    // 10 with x = -0.5 gives (-5, 10).
    centre.addForce({horizontalMove.x * force, force}, engine::ForceMode2D::Impulse);
}

// The jump for bound callers. Unlike jumps() it checks neither delay nor moveVector.y, and it
// leaves lastJumpTime as it was. It needs the centerOfMass that fixedUpdate fills in.
void FlopkinController::Jump() {
    Rigidbody2D* centre = centerOfMass.get();
    if (isDead || !centre || !creature) return;
    const bool grounded = creatureGrounded();
    if (!grounded && !secondJump) return;
    clearVerticalSpeeds(*centre);
    jumpImpulse(*centre);
    // A jump from the ground allows one more in the air; the one in the air uses that up, and a
    // further call returns early until the fighter is grounded again.
    secondJump = grounded;
}

// ---- effects ----

void FlopkinController::walkparticleinitiate() {
    // At most one of the two calls can spawn, since x is not above and below 0 at once; standing
    // still spawns nothing.
    spawnWalkDustIf(moveVector.x > 0.0f);
    spawnWalkDustIf(moveVector.x < 0.0f);
}

void FlopkinController::spawnWalkDustIf(bool moving) {
    const RagdollLimb* foot = groundlimb.get();
    if (!moving || !foot || !foot->isGrounded || particlecounter != 0.0f) return;
    // Spaces the puffs out: no other follows until the counter has run back to 0 or jump() clears
    // it.
    particlecounter = particlecounterreturn;
    if (const engine::GameObject* at = feet.get()) spawnEffect(walkparticle, at->transform().position(), kWalkDustSeconds);
}

void FlopkinController::punchparticleinitiate() {
    engine::GameObject* arm = armtransform.get();
    // The arm is passed as the parent, so the flash moves with the punch during its short life.
    if (arm) spawnEffect(punchparticle, arm->transform().position(), kPunchFlashSeconds, arm);
}

}  // namespace Flopkins
