/*
 * Manages the Box2D joint behind a joint component. Enabling it or changing a setting while active
 * leads to build(), which drops the old joint, makes sure the bodies exist, works out the anchors
 * and lets the subclass's create() make the new one. bodyGone() and worldGone() clear joint_ when
 * a body or the whole world goes, so the pointer does not outlive what it points to.
 */
#include "engine/physics/Joint2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PoseCache.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/World2D.h"

namespace engine {

Joint2D::Joint2D() = default;

Joint2D::~Joint2D() = default;

Rigidbody2D* Joint2D::attachedRigidbody() const {
    Rigidbody2D* rb = getComponent<Rigidbody2D>();
    // A dying body counts as absent, so no new joint is built on it.
    return rb && !rb->dying_ ? rb : nullptr;
}

void Joint2D::setConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    connectedLost_ = false;
    remake();
}

void Joint2D::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    remake();
}

void Joint2D::setConnectedAnchor(Vec2 anchor) {
    connectedAnchor_ = anchor;
    remake();
}

void Joint2D::setAutoConfigureConnectedAnchor(bool on) {
    autoConfigureConnectedAnchor_ = on;
    remake();
}

void Joint2D::setEnableCollision(bool on) {
    enableCollision_ = on;
    remake();
}

void Joint2D::detach() {
    setEnabled(false);
    gameObject().runtime().destroy(this);
}

void Joint2D::onEnable() { build(); }

void Joint2D::onDisable() {
    destroyJoint();
    if (World2D* world = World2D::of(gameObject())) world->removeJoint(*this);
}

void Joint2D::remake() {
    if (isActiveAndEnabled()) build();
}

void Joint2D::destroyJoint() {
    if (!joint_) return;
    if (World2D* world = World2D::of(gameObject())) world->b2().DestroyJoint(joint_);
    joint_ = nullptr;
}

void Joint2D::build() {
    destroyJoint();
    World2D* world = World2D::of(gameObject());
    // connectedLost_ is checked because a vanished connected body reads as null, which would
    // otherwise tie the joint to the ground. setConnectedBody() clears it.
    if (!world || !isActiveAndEnabled() || connectedLost_) return;
    Rigidbody2D* own = attachedRigidbody();
    if (!own) {
        Log::error("joint on " + gameObject().path() + " has no Rigidbody2D on its object");
        return;
    }
    Rigidbody2D* other = connectedBody_.get();
    if (other == own) {
        Log::error("joint on " + gameObject().path() + " is connected to its own body");
        return;
    }
    BodySlot* ownSlot = own->ensureBody();
    BodySlot* otherSlot = other ? other->ensureBody() : nullptr;
    world->addJoint(*this);
    // Poses are synced before any anchor or angle is read, or the joint would capture where the
    // bodies were rather than where they are.
    world->syncPose(*ownSlot);
    if (otherSlot) world->syncPose(*otherSlot);
    const Vec2 ownScale = PoseCache::compute(own->gameObject()).scale;
    Bodies bodies{ownSlot->body, otherSlot ? otherSlot->body : world->ground(), Vec2::scale(anchor_, ownScale), {}};
    const b2Vec2 worldAnchor = bodies.own->GetWorldPoint({bodies.ownAnchor.x, bodies.ownAnchor.y});
    if (other) {
        const Vec2 otherScale = PoseCache::compute(other->gameObject()).scale;
        if (autoConfigureConnectedAnchor_) {
            const b2Vec2 local = bodies.other->GetLocalPoint(worldAnchor);
            // Stored unscaled: local (4, 2) at scale (2, 1) becomes (2, 2), and the multiplication
            // below restores (4, 2). A zero scale yields 0 instead of a division by zero.
            connectedAnchor_ = {otherScale.x != 0.0f ? local.x / otherScale.x : 0.0f,
                                otherScale.y != 0.0f ? local.y / otherScale.y : 0.0f};
        }
        bodies.otherAnchor = Vec2::scale(connectedAnchor_, otherScale);
    } else {
        // Without a connected body the anchor is in world coordinates and no scale applies.
        if (autoConfigureConnectedAnchor_) connectedAnchor_ = {worldAnchor.x, worldAnchor.y};
        bodies.otherAnchor = connectedAnchor_;
    }
    joint_ = create(world->b2(), bodies);
    joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
}

void Joint2D::bodyGone(const BodySlot& slot) {
    destroyJoint();
    if (slot.rigidbody == connectedBody_.get()) connectedLost_ = true;
    if (World2D* world = World2D::of(gameObject())) world->removeJoint(*this);
}

void Joint2D::worldGone() {
    // Only forgotten, not destroyed: a b2World frees its joints along with itself.
    joint_ = nullptr;
    registeredInWorld_ = false;
}

}  // namespace engine
