#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

class Rigidbody2D;
class World2D;
struct BodySlot;

// The base of the 2D joints: ties the Rigidbody2D on this object to the
// connected body, or to a fixed point of the world when there is none.
// Anchors are in each object's own frame (scaled with it); with
// autoConfigureConnectedAnchor the connected anchor is recomputed, whenever
// the joint is made, as the point that lies on the anchor now, so a joint
// made at run time holds the bodies where they are. Setters remake the joint.
// When the connected body is destroyed the joint lets go (until a new
// connected body is set).
//
// Joints made at run time: attach adds one to an object that has its body
// and holds from the next physics step; detach lets go at once and removes
// the component at the end of the frame. A joint never outlives either
// body or the world: it lets go when one of them is destroyed or the scene
// unloads.
class Joint2D : public Component {
public:
    static constexpr int executionOrder = -90;

    Joint2D();
    ~Joint2D() override;

    // Adds a joint of kind J to the object, tying its body to connected
    // (or, when null, to the world point where the anchor lies now).
    template <class J>
    static J* attach(GameObject& object, Rigidbody2D* connected);
    // Lets go now and removes this component at the end of the frame.
    void detach();

    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody2D* body);
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    // On the connected body, or a world point when there is none.
    Vec2 connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(Vec2 anchor);
    bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
    void setAutoConfigureConnectedAnchor(bool on);
    // Whether the two bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);
    // The joint holds right now (both bodies exist).
    bool isConnected() const { return joint_ != nullptr; }
    // The Rigidbody2D this joint belongs to.
    Rigidbody2D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

protected:
    struct Bodies {
        b2Body* own;
        b2Body* other;
        Vec2 ownAnchor;    // body frame
        Vec2 otherAnchor;  // body frame (world for the ground)
    };
    // Makes the Box2D joint of the subclass.
    virtual b2Joint* create(b2World& world, const Bodies& bodies) = 0;
    // Subclasses call this after a setter.
    void remake();
    b2Joint* handle() const { return joint_; }

    template <class T>
    static Registration<T>& addBaseFields(Registration<T>& r) {
        return r.field("connectedBody", static_cast<Ref<Rigidbody2D> T::*>(&Joint2D::connectedBody_))
            .field("anchor", static_cast<Vec2 T::*>(&Joint2D::anchor_), FieldRange::world())
            .field("connectedAnchor", static_cast<Vec2 T::*>(&Joint2D::connectedAnchor_), FieldRange::world())
            .field("autoConfigureConnectedAnchor", static_cast<bool T::*>(&Joint2D::autoConfigureConnectedAnchor_))
            .field("enableCollision", static_cast<bool T::*>(&Joint2D::enableCollision_));
    }

    Ref<Rigidbody2D> connectedBody_;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConfigureConnectedAnchor_ = true;
    bool enableCollision_ = false;

private:
    friend class World2D;
    void build();
    void destroyJoint();
    // One of the joint's bodies is being destroyed.
    void bodyGone(const BodySlot& slot);
    void worldGone();

    b2Joint* joint_ = nullptr;
    bool connectedLost_ = false;
    bool registeredInWorld_ = false;
};

template <class J>
J* Joint2D::attach(GameObject& object, Rigidbody2D* connected) {
    J* joint = object.addComponent<J>();
    if (connected) joint->setConnectedBody(connected);
    return joint;
}

}  // namespace engine
