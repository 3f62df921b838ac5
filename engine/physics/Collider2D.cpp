/*
 * Ties a collision shape to the Box2D body it belongs on and keeps its fixtures in line with its
 * settings. Waking or enabling leads through attach to join, which picks a slot, enters the lists
 * of slot and world, and has buildFixtures ask the subclass's describe for geometry. Geometry
 * setters come back through shapeChanged, which rebuilds in place or moves the shape to another
 * body. slot_ is the state these steps share: while it is null the shape is on no body and
 * shapeChanged does nothing. detach undoes a join.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/FixtureBuilder.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/RoundedShape.h"
#include "engine/physics/World2D.h"

namespace engine {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() { forgetIgnoredPairs(); }

void Collider2D::forgetIgnoredPairs() {
    for (Collider2D* other : ignored_) {
        // Erasing from the list being walked would invalidate the loop, so an entry for this shape
        // itself is left to the clear below.
        if (other != this) std::erase(other->ignored_, this);
    }
    ignored_.clear();
}

// ---- settings ----

void Collider2D::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    // Sensor flag and density are fixed when the fixtures are built, so a switch needs a rebuild.
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    shapeChanged();
}

void Collider2D::setFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider2D::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

void Collider2D::setExcludeLayers(LayerMask layers) {
    if (excludeLayers_ == layers) return;
    excludeLayers_ = layers;
    if (World2D* world = slot_ ? World2D::of(gameObject()) : nullptr) world->refilter(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return slot_ ? slot_->rigidbody : nullptr; }

void Collider2D::unitMassOf(const b2Fixture& fixture, b2MassData& out) const {
    fixture.GetShape()->ComputeMass(&out, 1.0f);
}

Bounds2D Collider2D::bounds() const {
    if (fixtures_.empty()) {
        const Vec2 p = transform().position();
        return {p, p};
    }
    // Starts inside out, so the first piece replaces both corners whatever its coordinates.
    Bounds2D box{{math::kInfinity, math::kInfinity}, {-math::kInfinity, -math::kInfinity}};
    for (b2Fixture* f : fixtures_) {
        const b2Shape* shape = f->GetShape();
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            b2AABB piece;
            shape->ComputeAABB(&piece, f->GetBody()->GetTransform(), child);
            box.min = {std::min(box.min.x, piece.lowerBound.x), std::min(box.min.y, piece.lowerBound.y)};
            box.max = {std::max(box.max.x, piece.upperBound.x), std::max(box.max.y, piece.upperBound.y)};
        }
    }
    return box;
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    for (b2Fixture* f : fixtures_) {
        if (fixtureHolds(*f, {worldPoint.x, worldPoint.y})) return true;
    }
    return false;
}

// ---- life cycle ----

void Collider2D::awake() {
    // Comes before attach because buildFixtures copies friction_ and bounciness_ into the
    // fixtures.
    applyMaterial();
    attach();
}

void Collider2D::awakeAhead() {
    if (!enabled()) return;
    applyMaterial();
    join();
}

void Collider2D::applyMaterial() {
    if (material_.name.empty()) return;
    friction_ = material_.friction;
    bounciness_ = material_.bounciness;
}

void Collider2D::onEnable() { attach(); }

void Collider2D::onDisable() { detach(); }

void Collider2D::onDestroy() { forgetIgnoredPairs(); }

void Collider2D::shapeChanged() {
    World2D* world = slot_ ? World2D::of(gameObject()) : nullptr;
    if (!world) return;
    Affine2 frame;
    // No frame means the object has left its body's subtree; rejoining then builds the new
    // geometry as well.
    if (relativeFrame(PoseCache::compute(*slot_->object).scale, frame)) buildFixtures(*world, frame);
    else refreshAttachment();
}

Rigidbody2D* Collider2D::liveBodyOf(const GameObject& go) {
    Rigidbody2D* first = go.getComponent<Rigidbody2D>();
    if (!first || !first->dying_) return first;
    for (const auto& c : go.components()) {
        auto* rb = dynamic_cast<Rigidbody2D*>(c.get());
        if (rb && !rb->dying_) return rb;
    }
    return nullptr;
}

Rigidbody2D* Collider2D::owningBody() const {
    // The walk starts at the shape's own object, so a body there wins over one on a parent.
    for (const Transform* t = &transform(); t; t = t->parent()) {
        if (Rigidbody2D* rb = liveBodyOf(t->gameObject())) return rb;
    }
    return nullptr;
}

BodySlot* Collider2D::desiredSlot(World2D& world) {
    if (Rigidbody2D* rb = owningBody()) return rb->ensureBody();
    // The static body is made on first need at this object's own pose, and that pose is noted as
    // the one both agree on.
    if (!implicitStatic_) {
        implicitStatic_ = std::make_unique<BodySlot>();
        implicitStatic_->object = &gameObject();
        const WorldPose pose = PoseCache::compute(gameObject());
        implicitStatic_->syncedPosition = pose.position;
        implicitStatic_->syncedRotation = pose.rotation;
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(pose.position.x, pose.position.y);
        def.angle = pose.rotation * math::kDeg2Rad;
        world.createBody(*implicitStatic_, def);
    }
    return implicitStatic_.get();
}

void Collider2D::attach() {
    if (isActiveAndEnabled()) join();
}

void Collider2D::join() {
    // Makes a second join harmless: after awakeAhead has joined, attach ends here.
    if (slot_) return;
    World2D* world = World2D::of(gameObject());
    if (!world) return;
    BodySlot* slot = desiredSlot(*world);
    if (!slot) return;
    // Set before the frame and fixtures are worked out, since relativeFrame and buildFixtures both
    // read slot_.
    slot_ = slot;
    slot_->colliders.push_back(this);
    layer_ = gameObject().layer();
    world->addCollider(*this);
    Affine2 frame;
    relativeFrame(PoseCache::compute(*slot_->object).scale, frame);
    buildFixtures(*world, frame);
}

void Collider2D::detach() {
    World2D* world = World2D::of(gameObject());
    if (!world || !slot_) return;
    // Contacts end first, while the fixtures and slot_ are still there. The fixtures must also go
    // before slot_ is cleared, because destroyFixtures reaches the body through it.
    world->endContactsNow(*this);
    destroyFixtures();
    std::erase(slot_->colliders, this);
    // Box2D recomputes a body's mass from its fixtures' densities as they are destroyed, so the
    // engine's own mass is applied again afterwards, with this shape already off the list.
    if (Rigidbody2D* rb = slot_->rigidbody) rb->applyMassData();
    slot_ = nullptr;
    world->removeCollider(*this);
    if (implicitStatic_) {
        world->destroyBody(*implicitStatic_);
        implicitStatic_.reset();
    }
}

void Collider2D::refreshAttachment() {
    World2D* world = World2D::of(gameObject());
    if (!world || !slot_) return;
    Rigidbody2D* rb = owningBody();
    BodySlot* wanted = rb ? &rb->slot_ : nullptr;
    // With a body above, the shape must be on that body's slot; with none, on its own static one.
    // Reading rb->slot_ directly keeps this check from creating a body.
    if (wanted ? wanted == slot_ : slot_ == implicitStatic_.get()) return;
    detach();
    attach();
}

bool Collider2D::relativeFrame(Vec2 bodyScale, Affine2& out) const {
    const Affine2 scale{bodyScale.x, 0.0f, 0.0f, bodyScale.y, 0.0f, 0.0f};
    if (&gameObject() == slot_->object) {
        out = scale;
        return true;
    }
    Affine2 chain;
    const Transform* t = &transform();
    // Stops short of the body's object, whose position and rotation the Box2D body already
    // carries. Each parent multiplies from the left, so a point goes through the innermost pose
    // first.
    for (; t && &t->gameObject() != slot_->object; t = t->parent())
        chain = Affine2::trs(t->localPosition(), t->localRotation(), t->localScale()) * chain;
    if (!t) return false;
    // The body object's scale comes last: a child at local position (1, 0) under a body scaled (2,
    // 1) lands at (2, 0).
    out = scale * chain;
    return true;
}

void Collider2D::buildFixtures(World2D& world, const Affine2& frame) {
    destroyFixtures();
    builtFrame_ = frame;
    FixtureBuilder builder(frame);
    ShapeList& shapes = world.scratchShapes();
    // The list is lent by the world and reused, so shapes from an earlier build must be dropped
    // before describe appends.
    shapes.clear();
    describe(shapes, builder.scale());
    b2FixtureDef def;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.density = isTrigger_ ? 0.0f : 1.0f;
    def.isSensor = isTrigger_;
    // colliderOf reads this pointer back to get from a fixture to its shape.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    builder.build(*slot_->body, shapes, def, fixtures_);
    // Follows the build because adding a fixture with density makes Box2D recompute the body's
    // mass.
    if (Rigidbody2D* rb = slot_->rigidbody) rb->applyMassData();
}

void Collider2D::destroyFixtures() {
    if (fixtures_.empty()) return;
    for (b2Fixture* f : fixtures_) slot_->body->DestroyFixture(f);
    fixtures_.clear();
}

}  // namespace engine
