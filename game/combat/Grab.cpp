/*
 * Turns limb contacts into physics joints while the grab input is held. The input callback only
 * flips isGrabbing; contacts arriving through the limb's event build the joint, and update tears
 * it down on the first frame that finds the flag clear. The joint, the saved gravity scale and
 * gravityRaised_ form one state, which Reset empties before a new joint is made, so grabs do not
 * pile up. When start finds no limb on the object, it connects neither contacts nor input.
 */
#include "game/combat/Grab.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumCodec.h"
#include "engine/core/GameObject.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"
#include "game/ragdoll/RagdollLimb.h"

namespace {

constexpr std::string_view kGrabAction = "grab";
// Gravity scale of a limb holding a body.
constexpr float kHoldingGravityScale = 3.0f;

// The codec reads and writes these spellings, so changing one breaks content saved with it.
constexpr std::pair<std::string_view, Grab::GrabMode> kModeNames[] = {
    {"Hinge", Grab::GrabMode::Hinge},
    {"Fixed", Grab::GrabMode::Fixed},
    {"Spring", Grab::GrabMode::Spring},
};

}  // namespace

bool engine::FieldCodec<Grab::GrabMode>::read(Grab::GrabMode& out, const FieldValue& j, LoadContext& ctx) {
    return EnumCodec{kModeNames}.read(out, j, ctx);
}

engine::FieldValue engine::FieldCodec<Grab::GrabMode>::write(Grab::GrabMode mode) { return EnumCodec{kModeNames}.write(mode); }

const bool Grab::registered_ = [] {
    engine::registerComponent<Grab>("Grab")
        .field("grabMode", &Grab::grabMode)
        .field("grabPoint", &Grab::grabPoint)
        .field("springfrequency", &Grab::springfrequency)
        .field("grabLayer", &Grab::grabLayer)
        .field("limb", &Grab::limb)
        .field("isGrabbing", &Grab::isGrabbing)
        .field("originalMass", &Grab::originalMass)
        .op("Reset", &Grab::Reset);
    return true;
}();

void Grab::start() {
    limb = getComponent<RagdollLimb>();
    RagdollLimb* own = limb.get();
    if (!own) return;
    // The listener may outlive this component (it lives on the limb's event).
    own->OnRagdollLimbCollisionEnter2D.addListener(
        [self = engine::Ref<Grab>(this)](RagdollLimb&, const engine::Collision2D& contact) {
            if (Grab* grab = self.get()) grab->onLimbContact(contact);
        });
    listenToInput();
}

// When the lookup finds no PlayerInput nothing is bound, and isGrabbing then changes only through
// a direct OnGrab call.
void Grab::listenToInput() {
    engine::PlayerInput* input = gameObject().getComponentInParent<engine::PlayerInput>();
    if (!input) return;
    input->listen(kGrabAction, *this, [this](const engine::ActionContext& c) { OnGrab(c); });
}

void Grab::OnGrab(const engine::ActionContext& context) {
    if (context.started()) isGrabbing = true;
    else if (context.cancelled()) isGrabbing = false;
}

void Grab::update() {
    if (!isGrabbing) Reset();
}

// Runs on every frame without a grab, so a repeated call must change nothing: clearing the flag
// and the joint reference here ensures that.
void Grab::Reset() {
    const RagdollLimb* own = limb.get();
    engine::Rigidbody2D* body = own ? own->rigidbody.get() : nullptr;
    if (body && gravityRaised_) body->setGravityScale(originalMass);
    gravityRaised_ = false;
    if (engine::Joint2D* held = joint.get()) held->detach();
    joint.reset();
}

void Grab::onLimbContact(const engine::Collision2D& contact) {
    if (!contact.collider || !grabLayer.contains(contact.collider->gameObject().layer())) return;
    // A joint made while the input is not held would snag the hand on every
    // ledge it brushes for a frame, enough to spoil a fighter's jump.
    if (!isGrabbing) return;
    // Must come before holdBody reads the gravity scale. With a normal scale of 1, a first body
    // raises it to 3; a second contact restores 1 here and saves 1 again. Without this step it
    // would save 3, and the hand would stay heavy after release.
    Reset();
    engine::Joint2D* made = makeJoint();
    joint = made;
    // For an object with no body the joint keeps the null connection from makeJoint, and the
    // limb's gravity stays as it was.
    if (made && contact.otherRigidbody) holdBody(*made, contact);
}

engine::Joint2D* Grab::makeJoint() {
    engine::GameObject& self = gameObject();
    switch (grabMode) {
        case GrabMode::Spring: {
            auto* spring = engine::Joint2D::attach<engine::SpringJoint2D>(self, nullptr);
            spring->setFrequency(springfrequency);
            return spring;
        }
        case GrabMode::Fixed:
            return engine::Joint2D::attach<engine::FixedJoint2D>(self, nullptr);
        // Leaves the switch for the hinge code below, which also serves as the fallback for a
        // value outside the enum.
        case GrabMode::Hinge:
            break;
    }
    auto* hinge = engine::Joint2D::attach<engine::HingeJoint2D>(self, nullptr);
    // The connected side is configured from the anchor, so the hinge holds
    // where the hand is rather than pulling it to that point of the world.
    if (const engine::GameObject* point = grabPoint.get()) hinge->setAnchor(point->transform().localPosition());
    return hinge;
}

void Grab::holdBody(engine::Joint2D& made, const engine::Collision2D& contact) {
    engine::Rigidbody2D* body = limb ? limb->rigidbody.get() : nullptr;
    if (body) {
        originalMass = body->gravityScale();
        body->setGravityScale(kHoldingGravityScale);
        gravityRaised_ = true;
    }
    made.setConnectedBody(contact.otherRigidbody);
}
