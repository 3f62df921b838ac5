#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Vec2.h"
#include "engine/physics/BodySlot.h"

class b2Joint;

namespace engine {

class World2D;
class Joint2D;

enum class BodyType { Dynamic, Kinematic, Static };

// Force: a continuous force, acting over the next physics step.
// Impulse: an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

template <>
struct FieldCodec<BodyType> {
    static const char* typeName() { return "body type"; }
    static bool read(BodyType& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(BodyType type);
};

// A 2D rigid body (Box2D underneath). Units: world units, seconds, degrees.
// Pose: a dynamic body, or a kinematic one that moves by velocity or a move,
// writes its world pose to its object after each step; when code or a moving
// parent moves the object's transform, the body follows before the next step
// (a held kinematic gun follows the hand). Mass is set, not derived from the
// shapes; the shapes give the centre of mass and the inertia, both of which
// can be overridden.
class Rigidbody2D : public Component {
public:
    static constexpr int executionOrder = -100;

    Rigidbody2D();
    ~Rigidbody2D() override;

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    bool isKinematic() const { return bodyType_ == BodyType::Kinematic; }
    // Kinematic, or dynamic again.
    void setKinematic(bool kinematic);

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // Velocity of the body's material at a world point.
    Vec2 pointVelocity(Vec2 worldPoint) const;

    // Applied at the centre of mass.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    float mass() const { return mass_; }
    void setMass(float mass);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);

    // Rotational inertia about the centre of mass. A set value holds (also
    // when shapes change) until resetInertia.
    float inertia() const { return inertia_; }
    void setInertia(float inertia);
    void resetInertia();
    // Centre of mass in the body's frame. A set value holds until
    // resetCenterOfMass.
    Vec2 centerOfMass() const { return center_; }
    void setCenterOfMass(Vec2 local);
    void resetCenterOfMass();
    Vec2 worldCenterOfMass() const;

    // The body's pose; setting it teleports body and object at once.
    Vec2 position() const;
    void setPosition(Vec2 position);
    float rotation() const;
    void setRotation(float degrees);
    // Moves during the next step by velocity, so contacts and joints still
    // act: the body reaches the target in one step unless something resists.
    // A rotation move takes the shortest way. A kinematic body keeps its own
    // velocity afterwards.
    void movePosition(Vec2 position);
    void moveRotation(float degrees);
    // A rotation move by a signed turn (degrees, counter-clockwise), however
    // large: for a body that must go the long way round, as one whose joint
    // limits stand in the short way.
    void moveRotationBy(float turnDegrees);
    // Where the body stands once its pending position move is done: the
    // move's target, or the position when no move is pending. Code that
    // moves a body a little every frame steps on from here, so frames
    // without a physics step lose no motion.
    Vec2 positionAfterMove() const;
    // The velocity the body moves with over the next physics step: a
    // pending position move's (target - position) / fixed step, else its
    // velocity. What stands on a kinematic platform moved frame by frame
    // reads the platform's motion here (its velocity is only set inside
    // the step).
    Vec2 stepVelocity() const;

    bool freezePositionX() const { return freezeX_; }
    void setFreezePositionX(bool freeze);
    bool freezePositionY() const { return freezeY_; }
    void setFreezePositionY(bool freeze);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    // Continuous collision against other moving bodies (fast shots).
    bool isBullet() const { return isBullet_; }
    void setBullet(bool bullet);

    bool isAwake() const;
    void sleep();
    void wakeUp();

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    // In a prepared scene: the body, then (enabled) in the broad phase.
    void awakeAhead() override;
    void enableAhead() override;

    // For the state dump.
    FieldValue liveState() const;

private:
    friend class World2D;
    friend struct Collider2D;
    friend class Joint2D;
    static const bool registered_;

    // The body, created from the fields on first need (colliders and joints
    // may need it before this component wakes).
    BodySlot* ensureBody();
    void destroyBody();
    void applyMassData();
    // Makes (or remakes, after a teleport) the joint that holds locked axes.
    void applyFreeze();
    // After the body moved to its transform's pose.
    void teleported();
    // Pending moves turn into velocities for this step.
    void beginStep(float dt);
    void endStep();
    void worldGone();

    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeX_ = false;
    bool freezeY_ = false;
    bool freezeRotation_ = false;
    bool isBullet_ = false;

    BodySlot slot_;
    b2Joint* freezeJoint_ = nullptr;
    float inertia_ = 0.0f;
    Vec2 center_{};
    bool customInertia_ = false;
    bool customCenter_ = false;
    float customInertiaValue_ = 0.0f;
    Vec2 customCenterValue_{};
    bool movePositionPending_ = false;
    bool moveRotationPending_ = false;
    // The pending rotation move is a turn, not an angle to reach.
    bool moveRotationIsTurn_ = false;
    Vec2 moveTarget_{};
    float moveAngle_ = 0.0f;
    bool restoreVelocity_ = false;
    Vec2 savedVelocity_{};
    float savedAngularVelocity_ = 0.0f;
    bool writesBack_ = false;
    bool dying_ = false;
};

}  // namespace engine
