/*
 * Joins a component's settings to the Box2D body in slot_. The settings live in the component's
 * own fields, so they can change before there is a body, and ensureBody copies them in when it
 * makes one. applyMassData works out mass, centre and inertia, and applyFreeze holds locked axes
 * with a joint that is rebuilt whenever its anchor may have moved. Around each step, beginStep
 * turns requested moves into velocities and endStep gives kinematic bodies their old velocities
 * back; both need an existing body.
 */
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <box2d/box2d.h>

#include "engine/core/EnumCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/World2D.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, BodyType> kBodyTypes[] = {
    {"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}};
// Box2D gives a dynamic body with a mass of zero or less a mass of 1, so small settings are raised
// to this floor instead.
constexpr float kMinMass = 1e-4f;

b2BodyType toB2(BodyType t) {
    switch (t) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

FieldValue vec(Vec2 v) { return FieldValue::list({v.x, v.y}); }

}  // namespace

bool FieldCodec<BodyType>::read(BodyType& out, const FieldValue& j, LoadContext& ctx) {
    return EnumCodec{kBodyTypes}.read(out, j, ctx);
}

FieldValue FieldCodec<BodyType>::write(BodyType type) { return EnumCodec{kBodyTypes}.write(type); }

const bool Rigidbody2D::registered_ = [] {
    registerComponent<Rigidbody2D>("Rigidbody2D")
        .field("bodyType", &Rigidbody2D::bodyType_)
        .field("mass", &Rigidbody2D::mass_, FieldRange::positive())
        .field("gravityScale", &Rigidbody2D::gravityScale_)
        .field("linearDrag", &Rigidbody2D::linearDrag_, FieldRange::nonNegative())
        .field("angularDrag", &Rigidbody2D::angularDrag_, FieldRange::nonNegative())
        .field("freezePositionX", &Rigidbody2D::freezeX_)
        .field("freezePositionY", &Rigidbody2D::freezeY_)
        .field("freezeRotation", &Rigidbody2D::freezeRotation_)
        .field("isBullet", &Rigidbody2D::isBullet_)
        .state([](const Rigidbody2D& rb) { return rb.liveState(); });
    return true;
}();

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() = default;

// ---- life cycle ----

BodySlot* Rigidbody2D::ensureBody() {
    // Waking and enabling both come through here; whichever is first makes the body, and later
    // calls return it unchanged.
    if (slot_.body) return &slot_;
    World2D* world = World2D::of(gameObject());
    if (!world) return nullptr;
    const WorldPose pose = PoseCache::compute(gameObject());
    b2BodyDef def;
    def.type = toB2(bodyType_);
    def.position = toB2(pose.position);
    def.angle = pose.rotation * math::kDeg2Rad;
    def.gravityScale = gravityScale_;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.bullet = isBullet_;
    def.fixedRotation = freezeRotation_;
    // The body starts disabled and takes no part in the simulation until enableAhead switches it
    // on.
    def.enabled = false;
    mass_ = std::max(mass_, kMinMass);
    slot_.object = &gameObject();
    slot_.rigidbody = this;
    slot_.syncedPosition = pose.position;
    slot_.syncedRotation = pose.rotation;
    world->createBody(slot_, def);
    // Runs after createBody because it needs the body to put the component's own mass on it.
    applyMassData();
    return &slot_;
}

void Rigidbody2D::awake() { ensureBody(); }

void Rigidbody2D::awakeAhead() { ensureBody(); }

void Rigidbody2D::enableAhead() {
    if (!ensureBody()) return;
    // Synced before enabling, because enabling enters the body's shapes into the broad phase at
    // the place where the body then stands.
    World2D::of(gameObject())->syncPose(slot_);
    slot_.body->SetEnabled(true);
}

void Rigidbody2D::onEnable() {
    // Enabled ahead in a prepared scene, the body is only checked here.
    enableAhead();
    if (!slot_.body) return;
    applyFreeze();
    // Shapes below that woke before this body belong to it now.
    PoolVector<Collider2D*> below;
    gameObject().getComponentsInChildren<Collider2D>(below);
    for (Collider2D* c : below) c->refreshAttachment();
}

void Rigidbody2D::onDisable() {
    World2D* world = World2D::of(gameObject());
    if (!world || !slot_.body) return;
    // The loop runs over a copy, so a change to slot_.colliders while contacts end cannot upset
    // it.
    const PoolVector<Collider2D*> attached = slot_.colliders;
    for (Collider2D* c : attached) world->endContactsNow(*c);
    // Asked again in case ending the contacts led to the body being destroyed.
    if (slot_.body) slot_.body->SetEnabled(false);
}

void Rigidbody2D::onDestroy() {
    dying_ = true;
    destroyBody();
}

void Rigidbody2D::destroyBody() {
    World2D* world = World2D::of(gameObject());
    if (world && slot_.body) world->destroyBody(slot_);
    // Box2D destroys a body's joints along with the body, so the pointer is only dropped, not
    // destroyed a second time.
    freezeJoint_ = nullptr;
}

// Only forgets the pointers: a Box2D world takes its bodies and joints with it, so neither may be
// destroyed from here. Afterwards the getters fall back to the transform or to zero.
void Rigidbody2D::worldGone() {
    slot_.body = nullptr;
    freezeJoint_ = nullptr;
}

// ---- type and material ----

void Rigidbody2D::setBodyType(BodyType type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    if (!slot_.body) return;
    slot_.body->SetType(toB2(type));
    // SetType makes Box2D work out the mass from the shapes' densities again, so the component's
    // own mass has to be put back.
    applyMassData();
    // Only dynamic bodies carry the joint, so a change of type may have to add or remove it.
    applyFreeze();
}

void Rigidbody2D::setKinematic(bool kinematic) { setBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

void Rigidbody2D::setMass(float mass) {
    mass_ = std::max(mass, kMinMass);
    // The inertia from the shapes grows with the mass, so it is worked out again too.
    applyMassData();
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (slot_.body) slot_.body->SetGravityScale(scale);
}

void Rigidbody2D::setLinearDrag(float drag) {
    linearDrag_ = drag;
    if (slot_.body) slot_.body->SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (slot_.body) slot_.body->SetAngularDamping(drag);
}

void Rigidbody2D::setBullet(bool bullet) {
    isBullet_ = bullet;
    if (slot_.body) slot_.body->SetBullet(bullet);
}

// ---- mass ----

void Rigidbody2D::setInertia(float inertia) {
    // Setting the same value again skips the walk over the shapes and, with a frozen axis, the
    // rebuilding of the joint.
    if (customInertia_ && customInertiaValue_ == inertia) return;
    customInertia_ = true;
    customInertiaValue_ = inertia;
    applyMassData();
}

void Rigidbody2D::resetInertia() {
    customInertia_ = false;
    applyMassData();
}

void Rigidbody2D::setCenterOfMass(Vec2 local) {
    if (customCenter_ && customCenterValue_ == local) return;
    customCenter_ = true;
    customCenterValue_ = local;
    applyMassData();
}

void Rigidbody2D::resetCenterOfMass() {
    customCenter_ = false;
    applyMassData();
}

void Rigidbody2D::applyMassData() {
    // The shapes' area gives the centre and the inertia per unit mass; the
    // body's mass is its own setting.
    float area = 0.0f, areaInertia = 0.0f;
    b2Vec2 centroid(0.0f, 0.0f);
    for (b2Fixture* f = slot_.body ? slot_.body->GetFixtureList() : nullptr; f; f = f->GetNext()) {
        // Sensors add neither mass nor inertia.
        if (f->IsSensor()) continue;
        b2MassData d;
        colliderOf(f)->unitMassOf(*f, d);
        area += d.mass;
        centroid += d.mass * d.center;
        areaInertia += d.I;
    }
    float shapeInertia = 0.0f;
    if (area > 0.0f) {
        centroid *= 1.0f / area;
        // The summed inertia is about the body's origin; taking off area times the squared centre
        // distance moves it to the centroid. A 1 by 1 square centred at (2, 0) has 4.167 - 4 =
        // 0.167, which for mass 3 becomes 0.5.
        shapeInertia = (areaInertia - area * b2Dot(centroid, centroid)) * (mass_ / area);
    }
    center_ = customCenter_ ? customCenterValue_ : fromB2(centroid);
    inertia_ = customInertia_ ? customInertiaValue_ : shapeInertia;
    // The centre and inertia above are stored for every body type, but Box2D takes mass data only
    // for dynamic ones.
    if (!slot_.body || bodyType_ != BodyType::Dynamic) return;
    b2MassData md;
    md.mass = mass_;
    md.center = toB2(center_);
    // Box2D expects the inertia about the body's origin, so it is moved back: 0.5 with mass 3 and
    // centre (2, 0) gives 0.5 + 3 * 4 = 12.5. Zero is passed on as zero, and the body then does
    // not turn under torques or contacts.
    md.I = inertia_ > 0.0f ? inertia_ + mass_ * b2Dot(md.center, md.center) : 0.0f;
    slot_.body->SetMassData(&md);
    // The joint is anchored at the centre of mass, which may just have moved. applyFreeze does not
    // call back here, so this cannot loop.
    if (freezeJoint_) applyFreeze();
}

Vec2 Rigidbody2D::worldCenterOfMass() const {
    if (!slot_.body) return transform().transformPoint(center_);
    return fromB2(slot_.body->GetWorldCenter());
}

// ---- motion ----

Vec2 Rigidbody2D::velocity() const { return slot_.body ? fromB2(slot_.body->GetLinearVelocity()) : Vec2{}; }

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (slot_.body) slot_.body->SetLinearVelocity(toB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return slot_.body ? slot_.body->GetAngularVelocity() * math::kRad2Deg : 0.0f;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body of fixed rotation that was given an angular velocity, so a
    // frozen one ignores the call.
    if (slot_.body && !freezeRotation_) slot_.body->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
}

Vec2 Rigidbody2D::pointVelocity(Vec2 worldPoint) const {
    return slot_.body ? fromB2(slot_.body->GetLinearVelocityFromWorldPoint(toB2(worldPoint))) : Vec2{};
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (!slot_.body) return;
    // An impulse changes the velocity at once, a force acts over the next step: 10 on mass 2 adds
    // 5 as an impulse, but 0.1 as a force over a step of 0.02 s. The true flag wakes a sleeping
    // body.
    if (mode == ForceMode2D::Impulse) slot_.body->ApplyLinearImpulseToCenter(toB2(force), true);
    else slot_.body->ApplyForceToCenter(toB2(force), true);
}

void Rigidbody2D::addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!slot_.body) return;
    if (mode == ForceMode2D::Impulse) slot_.body->ApplyLinearImpulse(toB2(force), toB2(worldPoint), true);
    else slot_.body->ApplyForce(toB2(force), toB2(worldPoint), true);
}

void Rigidbody2D::addTorque(float torque, ForceMode2D mode) {
    if (!slot_.body || freezeRotation_) return;
    if (mode == ForceMode2D::Impulse) slot_.body->ApplyAngularImpulse(torque, true);
    else slot_.body->ApplyTorque(torque, true);
}

bool Rigidbody2D::isAwake() const { return slot_.body && slot_.body->IsAwake(); }

void Rigidbody2D::sleep() {
    if (slot_.body) slot_.body->SetAwake(false);
}

void Rigidbody2D::wakeUp() {
    if (slot_.body) slot_.body->SetAwake(true);
}

// ---- pose ----

Vec2 Rigidbody2D::position() const {
    return slot_.body ? fromB2(slot_.body->GetPosition()) : transform().position();
}

float Rigidbody2D::rotation() const {
    return slot_.body ? slot_.body->GetAngle() * math::kRad2Deg : transform().rotation();
}

void Rigidbody2D::setPosition(Vec2 position) {
    transform().setPosition(position);
    if (!slot_.body) return;
    slot_.body->SetTransform(toB2(position), slot_.body->GetAngle());
    // The synced pose is read back from the transform and not taken from the argument, because
    // going through the parents' local values can round differently.
    const WorldPose pose = PoseCache::compute(gameObject());
    slot_.syncedPosition = pose.position;
    slot_.syncedRotation = pose.rotation;
    teleported();
}

void Rigidbody2D::setRotation(float degrees) {
    transform().setRotation(degrees);
    if (!slot_.body) return;
    slot_.body->SetTransform(slot_.body->GetPosition(), degrees * math::kDeg2Rad);
    const WorldPose pose = PoseCache::compute(gameObject());
    slot_.syncedPosition = pose.position;
    slot_.syncedRotation = pose.rotation;
    teleported();
}

// Only notes the target; the body moves during the next step, and a second call before then
// replaces the first.
void Rigidbody2D::movePosition(Vec2 position) {
    movePositionPending_ = true;
    moveTarget_ = position;
}

Vec2 Rigidbody2D::positionAfterMove() const { return movePositionPending_ ? moveTarget_ : position(); }

Vec2 Rigidbody2D::stepVelocity() const {
    if (!movePositionPending_ || !slot_.body || bodyType_ == BodyType::Static) return velocity();
    // The same velocity beginStep will set: a move of 0.1 with a step of 0.02 s needs 5 units per
    // second.
    return (moveTarget_ - position()) / Time::fixedDeltaTime();
}

void Rigidbody2D::moveRotation(float degrees) {
    moveRotationPending_ = true;
    moveRotationIsTurn_ = false;
    moveAngle_ = degrees;
}

void Rigidbody2D::moveRotationBy(float turnDegrees) {
    moveRotationPending_ = true;
    moveRotationIsTurn_ = true;
    moveAngle_ = turnDegrees;
}

// Both callers have checked that there is a body. Box2D's SetTransform does not wake it, and a
// joint left at the old anchor would pull it back.
void Rigidbody2D::teleported() {
    if (bodyType_ == BodyType::Dynamic) slot_.body->SetAwake(true);
    if (freezeJoint_) applyFreeze();
}

void Rigidbody2D::beginStep(float dt) {
    b2Body* body = slot_.body;
    writesBack_ = false;
    restoreVelocity_ = false;
    if (!body->IsEnabled() || bodyType_ == BodyType::Static) {
        // A disabled or static body drops its requested moves; they are not kept for a later step.
        movePositionPending_ = moveRotationPending_ = false;
        return;
    }
    const bool moves = movePositionPending_ || moveRotationPending_;
    if (bodyType_ == BodyType::Kinematic && moves) {
        // A kinematic body only borrows the velocity of the move and would drift on in later steps
        // if it kept it. A dynamic body does keep it after the step.
        restoreVelocity_ = true;
        savedVelocity_ = fromB2(body->GetLinearVelocity());
        savedAngularVelocity_ = body->GetAngularVelocity();
    }
    if (movePositionPending_) body->SetLinearVelocity(toB2((moveTarget_ - fromB2(body->GetPosition())) / dt));
    if (moveRotationPending_ && !freezeRotation_) {
        // A relative turn is used as it stands, while a target goes through deltaAngle from the
        // present angle. A turn of 9 degrees in 0.02 s becomes 450 degrees per second, handed over
        // in radians.
        const float turn =
            moveRotationIsTurn_ ? moveAngle_ : math::deltaAngle(body->GetAngle() * math::kRad2Deg, moveAngle_);
        body->SetAngularVelocity(turn * math::kDeg2Rad / dt);
    }
    // Cleared once turned into velocities, so each request lasts for one step.
    movePositionPending_ = moveRotationPending_ = false;
    if (bodyType_ == BodyType::Dynamic) {
        writesBack_ = body->IsAwake();
    } else {
        // Read after the move has set its velocities, so a body that stood still until now counts
        // as moving.
        writesBack_ = body->GetLinearVelocity().LengthSquared() > 0.0f || body->GetAngularVelocity() != 0.0f;
    }
}

void Rigidbody2D::endStep() {
    b2Body* body = slot_.body;
    // A body asleep when the step began may have been woken during it, for instance by a contact.
    if (bodyType_ == BodyType::Dynamic && body->IsAwake() && body->IsEnabled()) writesBack_ = true;
    if (restoreVelocity_) {
        body->SetLinearVelocity(toB2(savedVelocity_));
        body->SetAngularVelocity(savedAngularVelocity_);
        restoreVelocity_ = false;
    }
}

// ---- freezing ----

void Rigidbody2D::setFreezePositionX(bool freeze) {
    freezeX_ = freeze;
    applyFreeze();
}

void Rigidbody2D::setFreezePositionY(bool freeze) {
    freezeY_ = freeze;
    applyFreeze();
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!slot_.body) return;
    slot_.body->SetFixedRotation(freeze);
    // SetFixedRotation also resets Box2D's mass data from the shapes, so the component's own must
    // be applied again.
    applyMassData();
}

void Rigidbody2D::applyFreeze() {
    World2D* world = slot_.body ? World2D::of(gameObject()) : nullptr;
    if (!world) return;
    // The old joint goes first, so repeated calls leave at most one and the new one takes its
    // anchor from where the body is now.
    if (freezeJoint_) {
        world->b2().DestroyJoint(freezeJoint_);
        freezeJoint_ = nullptr;
    }
    if (!(freezeX_ || freezeY_) || bodyType_ != BodyType::Dynamic) return;
    // Locked axes are held by a joint to the world, so contacts and the
    // solver respect them; a teleport moves the hold along.
    b2Body* body = slot_.body;
    const b2Vec2 center = body->GetWorldCenter();
    if (freezeX_ && freezeY_) {
        // Pins the centre of mass to one point and leaves the rotation free. The world centre
        // serves as the ground's local anchor, which relies on the ground body standing unrotated
        // at the origin.
        b2RevoluteJointDef def;
        def.bodyA = world->ground();
        def.bodyB = body;
        def.localAnchorA = center;
        def.localAnchorB = body->GetLocalCenter();
        freezeJoint_ = world->b2().CreateJoint(&def);
    } else {
        b2WheelJointDef def;
        def.bodyA = world->ground();
        def.bodyB = body;
        def.localAnchorA = center;
        def.localAnchorB = body->GetLocalCenter();
        // A wheel joint lets the body slide along this axis and turn, but holds it across the
        // axis; freezing X therefore gives the Y axis.
        def.localAxisA = freezeX_ ? b2Vec2(0.0f, 1.0f) : b2Vec2(1.0f, 0.0f);
        freezeJoint_ = world->b2().CreateJoint(&def);
    }
}

// Without a body this reports zero velocities and awake as false, since each getter checks for
// one.
FieldValue Rigidbody2D::liveState() const {
    return FieldValue::record({{"velocity", vec(velocity())}, {"angularVelocity", angularVelocity()}, {"awake", isAwake()}});
}

}  // namespace engine
