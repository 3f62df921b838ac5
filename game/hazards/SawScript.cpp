/*
 * Turns the blade by frame time in update and, when a 3D contact begins, looks up the controller
 * behind the touched limb and kicks the body it holds as centre of mass. Objects without a player
 * tag, and limbs whose owner has no controller or centre, are left alone.
 */
#include "game/hazards/SawScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision3D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/SceneLookup.h"
#include "game/common/Tags.h"
#include "game/ragdoll/FlopkinController.h"

namespace {

// Each of the two throws, as an impulse on the fighter's centre.
constexpr float kThrow = 150.0f;

}  // namespace

const bool SawScript::registered_ = [] {
    engine::registerComponent<SawScript>("SawScript").field("SawRot", &SawScript::SawRot);
    return true;
}();

void SawScript::update() {
    engine::Transform& t = transform();
    // The turn follows time, not frame count: at 50 degrees per second, a 0.02 s frame adds 1
    // degree.
    t.setLocalRotation(engine::math::normalizeAngle(t.localRotation() + engine::Time::deltaTime() * SawRot));
}

void SawScript::onCollisionEnter3D(const engine::Collision3D& contact) {
    engine::GameObject& limb = contact.gameObject();
    if (!limb.compareTag(Tags::Player) && !limb.compareTag(Tags::BodyPlayer)) return;
    auto* controller = SceneLookup::fromLimbOwner<Flopkins::FlopkinController>(limb);
    engine::Rigidbody2D* centre = controller ? controller->centerOfMass.get() : nullptr;
    if (!centre) return;
    // Two equal impulses at right angles add up to one of about 212 along the diagonal between
    // them. The axes turn with the blade, so its angle at the moment of contact decides where the
    // fighter flies.
    centre->addForce(transform().right() * kThrow, engine::ForceMode2D::Impulse);
    centre->addForce(transform().up() * kThrow, engine::ForceMode2D::Impulse);
}
