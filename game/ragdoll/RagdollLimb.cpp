/*
 * Drives one ragdoll body part toward a target angle and reports what it touches. The frame update
 * samples the muscle switch, the ground probe and the centre of mass; the physics step then acts
 * on those samples, starting the stand-up damping, turning the body and setting its inertia. Limbs
 * are linked through their hinges, so each can allow for the turn its parent is about to make.
 * Contacts go to the bot brain and to listeners, and an arm that hits an enemy or a player also
 * shoves nearby ragdoll centres.
 */
#include "game/ragdoll/RagdollLimb.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/Tags.h"
#include "game/ragdoll/LimbContactBrain.h"

using engine::Vec2;

namespace {

// Below this squared distance the custom centre of mass counts as applied.
constexpr float kCentreTolerance = 9.9999994e-11f;
constexpr float kStandUpSeconds = 0.35f;
// Horizontal gain of the arm shove per unit of distance and of explosionForce.
constexpr float kPushGain = 5.0f;
// The lift is divided by these, so the smaller one lifts more: a height difference of 2 gives
// about 0.022 against an enemy and 0.02 against a player.
constexpr float kEnemyLiftDivisor = 90.0f;
constexpr float kPlayerLiftDivisor = 100.0f;

const auto ragdollLimbRegistration = engine::registerComponent<RagdollLimb>("RagdollLimb")
                                         .field("isweaponholder", &RagdollLimb::isweaponholder)
                                         .field("isMuscleActive", &RagdollLimb::isMuscleActive)
                                         .field("muscleRotation", &RagdollLimb::muscleRotation)
                                         .field("muscleForce", &RagdollLimb::muscleForce)
                                         .field("isActiveGroundDetection", &RagdollLimb::isActiveGroundDetection)
                                         .field("groundLayer", &RagdollLimb::groundLayer)
                                         .field("groundCheckOriginOffset", &RagdollLimb::groundCheckOriginOffset)
                                         .field("groundCheckRadius", &RagdollLimb::groundCheckRadius)
                                         .field("isGrounded", &RagdollLimb::isGrounded)
                                         .field("_rockrigidbody", &RagdollLimb::_rockrigidbody)
                                         .field("isCenterOfRagdoll", &RagdollLimb::isCenterOfRagdoll)
                                         .field("useCustomCenterOfMass", &RagdollLimb::useCustomCenterOfMass)
                                         .field("customCenterOfMass", &RagdollLimb::customCenterOfMass)
                                         .field("isGizmos", &RagdollLimb::isGizmos)
                                         .field("isMuscleRotationEditor", &RagdollLimb::isMuscleRotationEditor)
                                         .field("OnRagdollLimbCollisionEnter2D", &RagdollLimb::OnRagdollLimbCollisionEnter2D)
                                         .field("OnRagdollLimbCollisionExit2D", &RagdollLimb::OnRagdollLimbCollisionExit2D)
                                         .field("OnRagdollLimbTriggerEnter2D", &RagdollLimb::OnRagdollLimbTriggerEnter2D)
                                         .field("OnRagdollLimbTriggerExit2D", &RagdollLimb::OnRagdollLimbTriggerExit2D)
                                         .field("rigidbody", &RagdollLimb::rigidbody)
                                         .field("currentInertia", &RagdollLimb::currentInertia)
                                         .field("currentIsMuscleActive", &RagdollLimb::currentIsMuscleActive)
                                         .field("muscleActivated", &RagdollLimb::muscleActivated)
                                         .field("ınteract", &RagdollLimb::ınteract)
                                         .field("explosionRadius", &RagdollLimb::explosionRadius)
                                         .field("explosionForce", &RagdollLimb::explosionForce)
                                         .field("upperarm", &RagdollLimb::upperarm)
                                         .op("ResetMuscleRotation", &RagdollLimb::ResetMuscleRotation)
                                         .op("SyncMuscleRotationWithPose", &RagdollLimb::SyncMuscleRotationWithPose);

}  // namespace

void RagdollLimb::ResetMuscleRotation() { muscleRotation = 0.0f; }

void RagdollLimb::SyncMuscleRotationWithPose() { muscleRotation = transform().localEulerZ(); }

engine::Routine RagdollLimb::SmoothStandUp() {
    if (!isMuscleActive) co_await engine::NextFrame();
    // Carried from pass to pass by smoothDamp, so it has to live outside the loop; resetting it
    // each time would restart the easing.
    float smoothingVelocity = 0.0f;
    float elapsed = 0.0f;
    do {
        if (engine::Rigidbody2D* body = rigidbody.get()) {
            const Vec2 v = body->velocity();
            // Only vertical speed is damped, with a smoothing time of one physics step; horizontal
            // speed passes through unchanged.
            const float vy = engine::math::smoothDamp(v.y, 0.0f, smoothingVelocity, engine::Time::fixedDeltaTime(),
                                                      engine::math::kInfinity, engine::Time::deltaTime());
            body->setVelocity({v.x, vy});
        }
        // Counted in physics steps so the damping lasts the same at any frame rate.
        elapsed += engine::Time::fixedDeltaTime();
        co_await engine::NextFrame();
    } while (elapsed < kStandUpSeconds);
}

void RagdollLimb::awake() {
    rigidbody = getComponent<engine::Rigidbody2D>();
    // Taken before the first physics step overwrites the body's inertia. applyInertia scales from
    // this stored value, so repeated steps don't compound.
    if (engine::Rigidbody2D* body = rigidbody.get()) currentInertia = body->inertia();
    else engine::Log::error("RagdollLimb at '" + gameObject().path() + "' has no Rigidbody2D: its muscle does nothing");
    collider = getComponent<engine::Collider2D>();
    hinge_ = getComponent<engine::HingeJoint2D>();
    // The parent limb is the one on the body this hinge connects to. Without a hinge, or when that
    // body has no RagdollLimb, parent_ stays unset and parentTurn() gives 0.
    if (const engine::Rigidbody2D* above = hinge_ ? hinge_->connectedBody() : nullptr)
        parent_ = above->gameObject().getComponent<RagdollLimb>();
    // A hand assigned beforehand is kept and marks the limb as upperarm; otherwise the hand is
    // searched for on this object and below it, and upperarm is left alone.
    if (!ınteract) ınteract = gameObject().getComponentInChildren<HandSlot>();
    else upperarm = true;
}

void RagdollLimb::update() {
    // True only in the update where the muscle has just been switched on. It must be worked out
    // before the next line stores the new state, or the two would always match and the stand-up
    // would never start.
    muscleActivated = isMuscleActive && !currentIsMuscleActive;
    currentIsMuscleActive = isMuscleActive;
    isGrounded = testGround();
    applyCustomCenterOfMass();
}

bool RagdollLimb::testGround() {
    const engine::Collider2D* own = collider.get();
    // Returning early leaves the probe's previous result in place, which is why groundBody()
    // checks isGrounded before asking the probe what it touched.
    if (!own || !isActiveGroundDetection || groundLayer.empty()) return false;
    return groundProbe_.touches(*own, groundCheckOriginOffset, groundCheckRadius, groundLayer);
}

// The body of the ground under this limb, or null when the limb isn't grounded.
engine::Rigidbody2D* RagdollLimb::groundBody() const {
    const engine::Collider2D* ground = isGrounded ? groundProbe_.touched() : nullptr;
    return ground ? ground->attachedRigidbody() : nullptr;
}

void RagdollLimb::applyCustomCenterOfMass() {
    engine::Rigidbody2D* body = rigidbody.get();
    if (!useCustomCenterOfMass || !body) return;
    // Compares squared lengths, so the tolerance amounts to a distance of about 0.00001. Closer
    // than that, the body is left alone instead of being set again every frame.
    if ((body->centerOfMass() - customCenterOfMass).sqrMagnitude() >= kCentreTolerance)
        body->setCenterOfMass(customCenterOfMass);
}

void RagdollLimb::fixedUpdate() {
    if (muscleActivated) startRoutine(SmoothStandUp());
    engine::Rigidbody2D* body = rigidbody.get();
    if (!body) return;
    if (isMuscleActive) driveMuscle(*body);
    // Runs with the muscle off too, so a limp limb keeps its scaled inertia.
    applyInertia(*body);
}

// Turns the body toward muscleRotation. A hinged limb moves by a relative turn worked out from the
// hinge's limits and the parent's pending turn, while a free limb is sent straight to the target
// angle.
void RagdollLimb::driveMuscle(engine::Rigidbody2D& body) {
    // An empty hand keeps its arm straight, whatever else wrote the target.
    const HandSlot* hand = ınteract.get();
    if (isweaponholder && hand && !hand->heldItem()) muscleRotation = 0.0f;
    if (const engine::HingeJoint2D* hinge = hinge_.get()) {
        body.moveRotationBy(hinge->turnWithinLimits(muscleRotation, parentTurn()));
    } else {
        body.moveRotation(muscleRotation);
    }
}

// The angle the parent still has to cover, taken the short way round: at 350 degrees with a target
// of 10 it is 20, not -340. A parent whose muscle is off isn't being driven, so it counts as 0.
float RagdollLimb::parentTurn() const {
    const RagdollLimb* parent = parent_.get();
    const engine::Rigidbody2D* body = parent ? parent->rigidbody.get() : nullptr;
    if (!body || !parent->isMuscleActive) return 0.0f;
    return engine::math::deltaAngle(body->rotation(), parent->muscleRotation);
}

void RagdollLimb::applyInertia(engine::Rigidbody2D& body) {
    if (muscleForce >= MINIMUM_MUSCLE_FORCE) body.setInertia(muscleForce * currentInertia);
    else body.setInertia(MINIMUM_MUSCLE_FORCE);
}

void RagdollLimb::onCollisionEnter2D(const engine::Collision2D& contact) {
    tellBrain(true);
    OnRagdollLimbCollisionEnter2D.invoke(*this, contact);
    // Brain and listeners hear of every limb's contact; only limbs tagged as arms go on to shove.
    if (!gameObject().compareTag(Tags::Arm)) return;
    const engine::GameObject& other = contact.gameObject();
    if (other.compareTag(Tags::Enemy)) pushCentres(kEnemyLiftDivisor);
    if (other.compareTag(Tags::Player)) pushCentres(kPlayerLiftDivisor);
}

void RagdollLimb::onCollisionExit2D(const engine::Collision2D& contact) {
    OnRagdollLimbCollisionExit2D.invoke(*this, contact);
    tellBrain(false);
}

void RagdollLimb::onTriggerEnter2D(engine::Collider2D& other) { OnRagdollLimbTriggerEnter2D.invoke(*this, other); }

void RagdollLimb::onTriggerExit2D(engine::Collider2D& other) { OnRagdollLimbTriggerExit2D.invoke(*this, other); }

// Gives an impulse to each ragdoll centre within explosionRadius of this limb, directed away from
// it. Centres are picked by isCenterOfRagdoll, not by which object was hit.
void RagdollLimb::pushCentres(float verticalDivisor) {
    const Vec2 a = transform().position();
    engine::Physics2D::overlapCircleAll(a, explosionRadius, engine::LayerMask::defaultQuery(), pushHits_);
    for (engine::Collider2D* hit : pushHits_) {
        const RagdollLimb* limb = hit->gameObject().getComponent<RagdollLimb>();
        engine::Rigidbody2D* body = limb ? limb->rigidbody.get() : nullptr;
        if (!limb || !limb->isCenterOfRagdoll || !body) continue;
        const Vec2 c = limb->transform().position();
        // The push grows with distance, and explosionForce scales only the horizontal part. For a
        // centre 2 to the right and 1 above, with explosionForce 3 and divisor 90, x is 2 * 5 * 3
        // = 30 and y is about 0.011.
        body->addForce({(c.x - a.x) * kPushGain * explosionForce, (c.y - a.y) / verticalDivisor},
                       engine::ForceMode2D::Impulse);
    }
}

void RagdollLimb::tellBrain(bool colliding) {
    // Looked up anew on each contact, so no pointer to the brain is kept; limbs without one skip
    // the report.
    if (LimbContactBrain* brain = gameObject().getComponentInParent<LimbContactBrain>()) brain->setColliding(colliding);
}
