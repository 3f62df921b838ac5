#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "game/ragdoll/ContactProbe.h"
#include "game/ragdoll/HandSlot.h"

namespace engine {
class HingeJoint2D;
class Rigidbody2D;
struct Collider2D;
struct Collision2D;
}  // namespace engine

// One physics limb of an active ragdoll and its muscle: while the muscle is
// on, every physics step turns the limb's body to the target world angle
// `muscleRotation` (the way round that its joint's limits allow), and the
// body's inertia is scaled by `muscleForce`, so the limb holds its pose
// against hits yet still gives. Off, the limb hangs on
// its joints. It also tests for ground below itself, damps its fall for a
// moment when the muscle comes back on, shoves ragdoll centres when an arm
// strikes, and forwards its contacts to listeners.
class RagdollLimb : public engine::Component {
public:
    using RagdollLimbCollisionEvent = engine::Event<RagdollLimb&, const engine::Collision2D&>;
    using RagdollLimbTriggerEvent = engine::Event<RagdollLimb&, engine::Collider2D&>;

    bool isweaponholder = false;
    bool isMuscleActive = true;
    float muscleRotation = 0.0f;
    float muscleForce = 1.0f;
    static constexpr float MINIMUM_MUSCLE_FORCE = 0.001f;
    bool isActiveGroundDetection = false;
    engine::LayerMask groundLayer;
    engine::Vec2 groundCheckOriginOffset{0.0f, -1.0f};
    float groundCheckRadius = 0.25f;
    bool isGrounded = false;
    engine::Ref<engine::Rigidbody2D> _rockrigidbody;
    bool isCenterOfRagdoll = false;
    bool useCustomCenterOfMass = false;
    engine::Vec2 customCenterOfMass{};
    bool isGizmos = false;
    bool isMuscleRotationEditor = false;
    RagdollLimbCollisionEvent OnRagdollLimbCollisionEnter2D;
    RagdollLimbCollisionEvent OnRagdollLimbCollisionExit2D;
    RagdollLimbTriggerEvent OnRagdollLimbTriggerEnter2D;
    RagdollLimbTriggerEvent OnRagdollLimbTriggerExit2D;
    engine::Ref<engine::Rigidbody2D> rigidbody;

private:
    engine::Ref<engine::Collider2D> collider;

public:
    float currentInertia = 0.0f;
    bool currentIsMuscleActive = false;
    bool muscleActivated = false;
    engine::Ref<HandSlot> ınteract;
    float explosionRadius = 2.0f;
    float explosionForce = 100.0f;
    bool upperarm = false;

    // The body of the ground the limb stands on (a platform carrying the
    // fighter); null on static scenery or in the air.
    engine::Rigidbody2D* groundBody() const;

    void ResetMuscleRotation();
    void SyncMuscleRotationWithPose();
    engine::Routine SmoothStandUp();

    void awake() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const engine::Collision2D& contact) override;
    void onCollisionExit2D(const engine::Collision2D& contact) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

private:
    bool testGround();
    void applyCustomCenterOfMass();
    void driveMuscle(engine::Rigidbody2D& body);
    // How far the limb this one hangs on turns this step under its muscle.
    float parentTurn() const;
    void applyInertia(engine::Rigidbody2D& body);
    // Shoves every ragdoll centre near this limb away from it.
    void pushCentres(float verticalDivisor);
    void tellBrain(bool colliding);

    ContactProbe groundProbe_;
    // The joint to the limb above and that limb: a target whose short way
    // round crosses the joint's limits is reached the long way.
    engine::Ref<engine::HingeJoint2D> hinge_;
    engine::Ref<RagdollLimb> parent_;
    // Shared by every limb (main thread, read at once), so it keeps its room
    // when the fighters are rebuilt.
    inline static std::vector<engine::Collider2D*> pushHits_;
};
