#pragma once
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/input/ActionContext.h"

namespace engine {
class Joint2D;
struct Collision2D;
}  // namespace engine
class RagdollLimb;

// Lets a limb (a hand) hold on to what it touches. While the grab input is
// held, every new contact of the limb, on a layer of grabLayer, makes a
// joint from the limb to the touched body, or to the world point where it
// touches when the object has no body (hanging from a wall or a ledge).
// Once the input is released the joint is removed at the next frame.
// Holding a body raises the limb's gravity scale to 3 until the grab ends.
class Grab : public engine::Component {
public:
    enum class GrabMode { Hinge = 0, Fixed = 1, Spring = 2 };

    GrabMode grabMode = GrabMode::Hinge;
    // Its local position is the hinge's anchor on the limb.
    engine::Ref<engine::GameObject> grabPoint;
    // Hertz, for the spring joint.
    float springfrequency = 1.0f;
    engine::LayerMask grabLayer;

private:
    engine::Ref<RagdollLimb> limb;
    bool isGrabbing = false;
    engine::Ref<engine::Joint2D> joint;
    // The limb's gravity scale before the last grab of a body (the name says
    // mass).
    float originalMass = 0.0f;
    // A grab of a body raised the gravity scale and it is not restored yet.
    // Only then does Reset write it, so the controller's jump gravity of
    // the hand is not overwritten every frame the hand holds nothing.
    bool gravityRaised_ = false;

public:
    // Bound to the grab action: held from its start until it is cancelled.
    void OnGrab(const engine::ActionContext& context);
    void Reset();

    bool grabbing() const { return isGrabbing; }
    engine::Joint2D* currentJoint() const { return joint.get(); }

    void start() override;
    void update() override;

private:
    static const bool registered_;

    void listenToInput();
    void onLimbContact(const engine::Collision2D& contact);
    engine::Joint2D* makeJoint();
    void holdBody(engine::Joint2D& made, const engine::Collision2D& contact);
};

template <>
struct engine::FieldCodec<Grab::GrabMode> {
    static const char* typeName() { return "grab mode"; }
    static bool read(Grab::GrabMode& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(Grab::GrabMode mode);
};
