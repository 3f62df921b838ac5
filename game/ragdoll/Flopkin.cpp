/*
 * Gathers a fighter's limbs into one list and works over that list for event forwarding, muscle
 * switches and rotation resets. Initialize builds the list, replaces the limbs' listeners and
 * picks the centre limb; update runs it again once the centre is gone. Each frame update also
 * copies the wall contact from the two sensors and works out isGrounded from the legs, which
 * PlayWalkAnimation then reads. Limbs can be destroyed while the list still holds them, so the
 * loops check each reference before use.
 */
#include "game/ragdoll/Flopkin.h"

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/ragdoll/FlopkinController.h"

namespace Flopkins {

namespace {

constexpr std::string_view kWalkRight = "WalkR";
constexpr std::string_view kWalkLeft = "WalkL";

const auto flopkinRegistration = engine::registerComponent<Flopkin>("Flopkin")
                                     .field("rStickControl", &Flopkin::rStickControl)
                                     .field("lStickControl", &Flopkin::lStickControl)
                                     .field("stickLeft", &Flopkin::stickLeft)
                                     .field("stickRight", &Flopkin::stickRight)
                                     .field("animLerp", &Flopkin::animLerp)
                                     .field("isGrounded", &Flopkin::isGrounded)
                                     .field("isDead", &Flopkin::isDead)
                                     .field("ragdollLimbs", &Flopkin::ragdollLimbs)
                                     .field("centerOfMass", &Flopkin::centerOfMass)
                                     .field("useAnimation", &Flopkin::useAnimation)
                                     .field("animator", &Flopkin::animator)
                                     .field("isGizmos", &Flopkin::isGizmos)
                                     .field("isDrawVelocity", &Flopkin::isDrawVelocity)
                                     .field("isNormalizedVelocity", &Flopkin::isNormalizedVelocity)
                                     .field("velocityLenghtFactor", &Flopkin::velocityLenghtFactor)
                                     .field("isDrawCenterOfMass", &Flopkin::isDrawCenterOfMass)
                                     .field("bullet", &Flopkin::bullet)
                                     .field("OnRagdollLimbCollisionEnter2D", &Flopkin::OnRagdollLimbCollisionEnter2D)
                                     .field("OnRagdollLimbCollisionExit2D", &Flopkin::OnRagdollLimbCollisionExit2D)
                                     .field("OnRagdollLimbTriggerEnter2D", &Flopkin::OnRagdollLimbTriggerEnter2D)
                                     .field("OnRagdollLimbTriggerExit2D", &Flopkin::OnRagdollLimbTriggerExit2D)
                                     .field("rightLeg", &Flopkin::rightLeg)
                                     .field("leftLeg", &Flopkin::leftLeg)
                                     .field("controller", &Flopkin::controller)
                                     .op("Initialize", &Flopkin::Initialize)
                                     .op("ActivateAllMuscles", &Flopkin::ActivateAllMuscles)
                                     .op("DeactivateAllMuscles", &Flopkin::DeactivateAllMuscles)
                                     .op("SetMuscleActive", &Flopkin::SetMuscleActive)
                                     .op("ResetAllMuscleRotations", &Flopkin::ResetAllMuscleRotations)
                                     .op("SyncAllMuscleRotationsWithPose", &Flopkin::SyncAllMuscleRotationsWithPose)
                                     .op("resetEvents", &Flopkin::resetEvents);

// Read from the limb's object: the creature may be built before its limbs woke.
float massOf(const RagdollLimb& limb) {
    // A limb without a body counts as 0, so it can become the heaviest only when no limb has a
    // mass above 0.
    const engine::Rigidbody2D* body = limb.getComponent<engine::Rigidbody2D>();
    return body ? body->mass() : 0.0f;
}

}  // namespace

void Flopkin::awake() {
    // A controller set in content is kept; only an empty reference is filled from this object.
    if (!controller) controller = getComponent<FlopkinController>();
    Initialize();
}

void Flopkin::Initialize() {
    // The order matters: resetEvents works through the new list, and it must run before
    // forwardEvents adds listeners. Without it a second Initialize would pass each contact on
    // twice.
    ragdollLimbs = GetAllRagdollLimbs();
    resetEvents();
    RagdollLimb* heaviest = nullptr;
    for (const engine::Ref<RagdollLimb>& ref : ragdollLimbs) {
        RagdollLimb* limb = ref.get();
        if (!limb) continue;
        forwardEvents(*limb);
        // A marked limb replaces a centre set earlier, and with several marked the last one found
        // stays.
        if (limb->isCenterOfRagdoll) centerOfMass = limb;
        // Ties keep the limb found first.
        if (!heaviest || massOf(*limb) > massOf(*heaviest)) heaviest = limb;
    }
    // Mass decides only when no limb is marked and no centre was set before. Masses of 2, 5 and 5
    // choose the second limb.
    if (!centerOfMass) centerOfMass = heaviest;
}

std::vector<engine::Ref<RagdollLimb>> Flopkin::GetAllRagdollLimbs() const {
    // The search fills plain pointers; the return turns them into Refs, which read as empty once
    // their limb is destroyed.
    std::vector<RagdollLimb*> found;
    gameObject().getComponentsInChildren<RagdollLimb>(found);
    return {found.begin(), found.end()};
}

// Passes the limb along with the contact, so that a handler on the fighter's events can tell which
// limb it came from.
void Flopkin::forwardEvents(RagdollLimb& limb) {
    limb.OnRagdollLimbCollisionEnter2D.addListener(
        [this](RagdollLimb& l, const engine::Collision2D& c) { OnRagdollLimbCollisionEnter2D.invoke(l, c); });
    limb.OnRagdollLimbCollisionExit2D.addListener(
        [this](RagdollLimb& l, const engine::Collision2D& c) { OnRagdollLimbCollisionExit2D.invoke(l, c); });
    limb.OnRagdollLimbTriggerEnter2D.addListener(
        [this](RagdollLimb& l, engine::Collider2D& s) { OnRagdollLimbTriggerEnter2D.invoke(l, s); });
    limb.OnRagdollLimbTriggerExit2D.addListener(
        [this](RagdollLimb& l, engine::Collider2D& s) { OnRagdollLimbTriggerExit2D.invoke(l, s); });
}

void Flopkin::update() {
    // The centre was destroyed: choose again among the limbs left.
    if (!ragdollLimbs.empty() && !centerOfMass) Initialize();
    // Without a sensor the flag keeps its value instead of turning false.
    if (const wallControl* right = rStickControl.get()) stickRight = right->isSticked;
    if (const wallControl* left = lStickControl.get()) stickLeft = left->isSticked;
    const RagdollLimb* right = rightLeg.get();
    const RagdollLimb* left = leftLeg.get();
    // One leg on the ground is enough. With neither leg set the result is false, so such a fighter
    // gets no walk flags and no ground jump.
    isGrounded = (right && right->isGrounded) || (left && left->isGrounded);
}

engine::Rigidbody2D* Flopkin::groundBody() const {
    // The first grounded leg settles it, right before left: when the right leg stands on static
    // scenery the result is null, whatever the left leg stands on.
    for (const RagdollLimb* leg : {rightLeg.get(), leftLeg.get()}) {
        if (leg && leg->isGrounded) return leg->groundBody();
    }
    return nullptr;
}

void Flopkin::ActivateAllMuscles() { SetMuscleActive(true); }

void Flopkin::DeactivateAllMuscles() { SetMuscleActive(false); }

void Flopkin::SetMuscleActive(bool isMuscleActive) {
    for (const engine::Ref<RagdollLimb>& ref : ragdollLimbs) {
        // FlopkinController::smoothWalking reads this flag too and passes over limbs whose muscles
        // are off.
        if (RagdollLimb* limb = ref.get()) limb->isMuscleActive = isMuscleActive;
    }
}

void Flopkin::ResetAllMuscleRotations() {
    for (const engine::Ref<RagdollLimb>& ref : ragdollLimbs) {
        if (RagdollLimb* limb = ref.get()) limb->ResetMuscleRotation();
    }
}

void Flopkin::SyncAllMuscleRotationsWithPose() {
    for (const engine::Ref<RagdollLimb>& ref : ragdollLimbs) {
        if (RagdollLimb* limb = ref.get()) limb->SyncMuscleRotationWithPose();
    }
}

// In the air both flags go off whatever the input is. On the ground the sign of x picks one of
// them, and x = 0 picks neither.
void Flopkin::PlayWalkAnimation(engine::Vec2 moveVector) {
    if (isGrounded) setWalkFlags(moveVector.x > 0.0f, moveVector.x < 0.0f);
    else setWalkFlags(false, false);
}

void Flopkin::setWalkFlags(bool right, bool left) {
    engine::Animator* player = animator.get();
    // With useAnimation off the animator keeps the flags it was last given.
    if (!player || !useAnimation) return;
    // The handles are valid for one animator, so both names are looked up again when another is
    // set. The cached reference starts empty, which makes the first call look them up as well.
    if (!(walkParameters_.animator == player))
        walkParameters_ = {animator, player->parameterId(kWalkRight), player->parameterId(kWalkLeft)};
    // Both flags are written on each call, so turning round clears the old side.
    player->setBool(walkParameters_.right, right);
    player->setBool(walkParameters_.left, left);
}

void Flopkin::resetEvents() {
    for (const engine::Ref<RagdollLimb>& ref : ragdollLimbs) {
        RagdollLimb* limb = ref.get();
        if (!limb) continue;
        // Removes every listener of the limb, not just the ones added here. Code that has to keep
        // listening across Initialize should use the fighter's own events.
        limb->OnRagdollLimbCollisionEnter2D.removeAllListeners();
        limb->OnRagdollLimbCollisionExit2D.removeAllListeners();
        limb->OnRagdollLimbTriggerEnter2D.removeAllListeners();
        limb->OnRagdollLimbTriggerExit2D.removeAllListeners();
    }
}

// The forwarding listeners hold a bare this; left on a limb that outlives this component, they
// would call into a destroyed object.
void Flopkin::onDestroy() { resetEvents(); }

}  // namespace Flopkins
