/*
 * Keeps a Box2D world in agreement with the game objects and passes its contacts on to component
 * hooks. step() copies moved object poses into bodies, runs the solver and writes the results back
 * to transforms. Box2D's contact callbacks go to contacts_ during that time, and deliverEvents()
 * afterwards calls the hooks and lowers the busy flag that step() raised. Each slot remembers the
 * pose and change clock at which it last agreed with its body, so objects at rest cost little.
 * Teleports and filter changes raise needPairing_, which the next step answers with an extra pair
 * search.
 */
#include "engine/physics/World2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BodySlot.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Box2DConvert.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RayWalk2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SpringJoint2D.h"

namespace engine {
namespace {

// Null for a joint with no component behind it; destroyBody() tells a body's freeze joint apart
// this way.
Joint2D* jointOf(b2Joint* j) { return reinterpret_cast<Joint2D*>(j->GetUserData().pointer); }

}  // namespace

World2D::World2D(Vec2 gravity, const CollisionMatrix& matrix)
    : world_(std::make_unique<b2World>(toB2(gravity))), matrix_(matrix) {
    world_->SetContactListener(this);
    world_->SetContactFilter(this);
    delivering_.reserve(64);
    immediate_.reserve(64);
    endedNow_.reserve(64);
    depthStarts_.reserve(16);
    // A default definition makes a static body at the origin. It has no slot, so the sync, the
    // write-back and empty() never see it.
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
}

// Runs while world_ still exists, since members are destroyed after the destructor's body; the
// components let go of their Box2D pointers before the memory behind them is freed.
World2D::~World2D() { detachAll(); }

World2D* World2D::of(const GameObject& object) {
    PhysicsWorld2D* w = PhysicsWorld2D::of(object.runtime());
    return w ? &w->internal() : nullptr;
}

// ---- bookkeeping ----

b2Body* World2D::createBody(BodySlot& slot, const b2BodyDef& def) {
    slot.body = world_->CreateBody(&def);
    slot.agreed = false;  // a new body is checked against its object in full once
    // The slot knows its own place in slots_, which lets destroyBody() remove it without a search.
    slot.index = int(slots_.size());
    slots_.push_back(&slot);
    // The step's lists of bodies keep room for all of them, so play does
    // not grow them.
    written_.reserve(slots_.capacity());
    ordered_.reserve(slots_.capacity());
    return slot.body;
}

void World2D::destroyBody(BodySlot& slot) {
    if (!slot.body) return;
    // The edge is advanced before the joint is touched, because the edge is stored inside the
    // joint and goes with it.
    for (b2JointEdge* je = slot.body->GetJointList(); je;) {
        b2Joint* j = je->joint;
        je = je->next;
        if (Joint2D* joint = jointOf(j)) {
            joint->bodyGone(slot);
        } else if (slot.rigidbody && slot.rigidbody->freezeJoint_ == j) {
            world_->DestroyJoint(j);
            slot.rigidbody->freezeJoint_ = nullptr;
        }
    }
    // A copy, so changes to the slot's list while shapes detach cannot disturb the loop, and the
    // shapes are still known for reattaching at the end.
    const PoolVector<Collider2D*> attached = slot.colliders;
    for (Collider2D* c : attached) c->detach();
    world_->DestroyBody(slot.body);
    slot.body = nullptr;
    // The last slot fills the hole: with four slots and index 1 leaving, slot 3 moves to 1 and
    // takes that index. Setting -1 has to come last, since a slot that is itself the last one is
    // first given its old index again.
    BodySlot* last = slots_.back();
    slots_[size_t(slot.index)] = last;
    last->index = slot.index;
    slots_.pop_back();
    slot.index = -1;
    // Reattaching waits until the old body is destroyed and its slot unlisted, so no shape can
    // land on it again.
    for (Collider2D* c : attached) {
        if (c->isActiveAndEnabled()) c->attach();
    }
}

void World2D::addCollider(Collider2D& c) {
    // The index doubles as the membership mark: -1 means not listed, which makes a second add or
    // remove do nothing.
    if (c.listIndex_ >= 0) return;
    c.listIndex_ = int(colliders_.size());
    colliders_.push_back(&c);
}

void World2D::removeCollider(Collider2D& c) {
    if (c.listIndex_ < 0) return;
    Collider2D* last = colliders_.back();
    colliders_[size_t(c.listIndex_)] = last;
    last->listIndex_ = c.listIndex_;
    colliders_.pop_back();
    c.listIndex_ = -1;
}

void World2D::addJoint(Joint2D& j) {
    if (!j.registeredInWorld_) {
        j.registeredInWorld_ = true;
        joints_.push_back(&j);
    }
}

void World2D::removeJoint(Joint2D& j) {
    if (!j.registeredInWorld_) return;
    j.registeredInWorld_ = false;
    // Joints carry a flag instead of an index, so removal searches the list, but the others keep
    // their order.
    std::erase(joints_, &j);
}

bool World2D::servesKeptObjects() const {
    // The root is asked, so a shape deep in a hierarchy counts as kept when its topmost ancestor
    // is.
    auto kept = [](const GameObject& go) { return go.transform().root().gameObject().keptAcrossLoads(); };
    return std::any_of(slots_.begin(), slots_.end(), [&](const BodySlot* s) { return kept(*s->object); }) ||
           std::any_of(colliders_.begin(), colliders_.end(), [&](const Collider2D* c) { return kept(c->gameObject()); }) ||
           std::any_of(joints_.begin(), joints_.end(), [&](const Joint2D* j) { return kept(j->gameObject()); });
}

// Resets the components' side only: bodies and fixtures are not destroyed here but left to the
// b2World. Indexes return to -1 so that the same components can be listed again in another world.
void World2D::detachAll() {
    for (Joint2D* j : joints_) j->worldGone();
    joints_.clear();
    for (BodySlot* s : slots_) {
        if (s->rigidbody) s->rigidbody->worldGone();
        s->body = nullptr;
        s->colliders.clear();
        s->index = -1;
    }
    slots_.clear();
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        // endContactsNow() reads -1 as having no contacts.
        c->firstPair_ = -1;
        c->pairCount_ = 0;
        c->slot_ = nullptr;
        c->listIndex_ = -1;
        c->implicitStatic_.reset();
    }
    colliders_.clear();
    contacts_.clear();
}

// ---- the step ----

void World2D::step(float dt) {
    // Stays raised when this returns; deliverEvents() lowers it, so a step with no delivery after
    // it leaves the world busy.
    busy_ = true;
    // Raised before the solver runs, so pairs that begin in this step carry its number and
    // deliverEvents() can hold back their first stay.
    ++stepCount_;
    poses_.beginStep();
    contacts_.stepStarted();
    syncToBodies(dt);
    // Tested after syncToBodies(), because the moves and layer changes found there raise the flag
    // too.
    if (needPairing_) {
        // Pairs switched back on by a filter change meet in this step, not the next.
        const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
        needPairing_ = false;
    }
    inStep_ = true;
    world_->Step(dt, velocityIterations, positionIterations);
    inStep_ = false;
    writeBack();
}

void World2D::syncToBodies(float dt) {
    // Indexed, with the size read afresh, so the loop holds no iterator that a change to slots_
    // during a sync could invalidate.
    for (size_t i = 0; i < slots_.size(); ++i) {
        BodySlot& slot = *slots_[i];
        if (!stoodStill(slot)) syncSlot(slot);
        if (slot.rigidbody) slot.rigidbody->beginStep(dt);
    }
}

void World2D::moveToPose(BodySlot& slot, const WorldPose& pose) {
    slot.body->SetTransform(toB2(pose.position), pose.rotation * math::kDeg2Rad);
    // The pose is stored as given, in degrees, and not read back from the body: a round trip
    // through radians could change the last bits and make the exact comparison in syncSlot() see a
    // move.
    slot.syncedPosition = pose.position;
    slot.syncedRotation = pose.rotation;
    needPairing_ = true;
    if (slot.rigidbody) slot.rigidbody->teleported();
}

void World2D::syncPose(BodySlot& slot) {
    if (!slot.body) return;
    // Only the pose is brought up to date here. The agreed clock stays as it was, so the next step
    // still checks scales and shape frames.
    const WorldPose pose = PoseCache::compute(*slot.object);
    if (pose.position != slot.syncedPosition || pose.rotation != slot.syncedRotation) moveToPose(slot, pose);
}

void World2D::syncSlot(BodySlot& slot) {
    const Transform& t = slot.object->transform();
    WorldPose pose;
    if (const Transform* parent = t.parent()) {
        // Kept in the slot because writeBack() needs it to turn the body's world position into a
        // local one; a slot that stood still goes on using the one from its last sync.
        slot.parentPose = poses_.poseOf(parent->gameObject());
        pose = slot.parentPose.child(t.localPosition(), t.localRotation(), t.localScale());
    } else {
        pose = WorldPose::root(t.localPosition(), t.localRotation(), t.localScale());
    }
    slot.depth = pose.depth;
    if (pose.position != slot.syncedPosition || pose.rotation != slot.syncedRotation) moveToPose(slot, pose);
    for (size_t k = 0; k < slot.colliders.size(); ++k) {
        Collider2D* c = slot.colliders[k];
        if (c->gameObject().layer() != c->layer_) {
            // ShouldCollide() reads this stored layer, so it has to be current before the shape is
            // refiltered.
            c->layer_ = c->gameObject().layer();
            refilter(*c);
        }
        if (&c->gameObject() == slot.object) {
            // The common case: only the object's scale shapes the geometry.
            const Affine2& built = c->builtFrame_;
            // This frame has no rotation, skew or offset, so two numbers settle it: a scale going
            // from (1, 1) to (2, 1) differs in a and rebuilds the fixtures.
            if (built.a != pose.scale.x || built.d != pose.scale.y)
                c->buildFixtures(*this, Affine2{pose.scale.x, 0.0f, 0.0f, pose.scale.y, 0.0f, 0.0f});
            continue;
        }
        Affine2 frame;
        if (!c->relativeFrame(pose.scale, frame)) {
            c->refreshAttachment();  // moved out from under its body
            // Counts on the shape having left this slot's list, which puts the next one at k. At k
            // = 0 the unsigned value wraps around and ++k brings it back to 0.
            --k;
            continue;
        }
        const Affine2& b = c->builtFrame_;
        if (frame.a != b.a || frame.b != b.b || frame.c != b.c || frame.d != b.d || frame.tx != b.tx ||
            frame.ty != b.ty)
            c->buildFixtures(*this, frame);
    }
    slot.agreed = true;
    // Marks everything up to this clock value as seen, for the test in stoodStill().
    slot.agreedAt = Transform::changeClock();
}

bool World2D::stoodStill(BodySlot& slot) {
    // With agreedAt at 40, a last change at 40 is already covered while one at 41 calls for a full
    // sync.
    if (!slot.agreed || slot.object->transform().lastChangeInChain() > slot.agreedAt) return false;
    for (Collider2D* c : slot.colliders) {
        const GameObject& object = c->gameObject();
        if (&object != slot.object && object.transform().lastChangeInChain() > slot.agreedAt) return false;
        if (object.layer() != c->layer_) {
            // A new layer changes the filter but not the geometry, so the slot still counts as
            // having stood still.
            c->layer_ = object.layer();
            refilter(*c);
        }
    }
    return true;
}

void World2D::orderByDepth(std::vector<BodySlot*>& list) {
    // A stable counting sort: depths are small, and most steps it finds the
    // list in order (a sort by moves costs as much as the write-back).
    const auto deeper = [](const BodySlot* a, const BodySlot* b) { return a->depth > b->depth; };
    if (std::adjacent_find(list.begin(), list.end(), deeper) == list.end()) return;
    int deepest = 0;
    for (const BodySlot* s : list) deepest = std::max(deepest, s->depth);
    // One entry per depth, shifted by one, plus the end. Depths 2, 0, 1, 0 are counted as 0, 2, 1,
    // 1 and add up to 0, 2, 3, 4: depth 0 starts at place 0, depth 1 at 2 and depth 2 at 3. Depths
    // must not be negative.
    depthStarts_.assign(size_t(deepest) + 2, 0);
    for (const BodySlot* s : list) ++depthStarts_[size_t(s->depth) + 1];
    for (size_t d = 1; d < depthStarts_.size(); ++d) depthStarts_[d] += depthStarts_[d - 1];
    ordered_.resize(list.size());
    // Each placement moves its depth's start on by one, and walking the list from the front keeps
    // equal depths in their order.
    for (BodySlot* s : list) ordered_[depthStarts_[size_t(s->depth)]++] = s;
    // Swapping keeps the storage of both lists for later steps.
    list.swap(ordered_);
}

void World2D::writeBack() {
    written_.clear();
    for (BodySlot* s : slots_) {
        if (!s->rigidbody) continue;
        // Called for every rigidbody, including those whose pose is not written back below.
        s->rigidbody->endStep();
        if (s->rigidbody->writesBack_ && s->body->IsEnabled()) written_.push_back(s);
    }
    // Parents before children, so a child's world pose is written last.
    orderByDepth(written_);
    // Once a body with children is written, poses below it are asked afresh.
    bool treeMoved = false;
    for (BodySlot* s : written_) {
        const Vec2 position = fromB2(s->body->GetPosition());
        const float degrees = s->body->GetAngle() * math::kRad2Deg;
        Transform& t = s->object->transform();
        WorldPose pose;
        if (const Transform* parent = t.parent()) {
            // Until a body with children is written, the parent poses saved by syncSlot() still
            // hold and the lookup is spared.
            if (treeMoved) s->parentPose = poses_.poseOf(parent->gameObject());
            const WorldPose& p = s->parentPose;
            const Vec2 d = position - p.position;
            // Undoes the parent's rotation, then its scale. For a parent at (10, 0) turned 90
            // degrees with scale 2, a body at (10, 4) gives d = (0, 4), turned back to (4, 0) and
            // scaled to (2, 0).
            Vec2 local{d.x * p.cos + d.y * p.sin, -d.x * p.sin + d.y * p.cos};
            // A parent scale of zero has no inverse; the local coordinate becomes 0 instead of
            // infinity or NaN.
            local.x = p.scale.x != 0.0f ? local.x / p.scale.x : 0.0f;
            local.y = p.scale.y != 0.0f ? local.y / p.scale.y : 0.0f;
            t.setLocalPosition(local);
            t.setLocalRotation(degrees - p.rotation);
            // Computed again from the local values just set, the same way syncSlot() will do it.
            // The body's own position could differ in the last bits and would then look like a
            // teleport in the next step.
            pose = p.child(t.localPosition(), t.localRotation(), t.localScale());
        } else {
            t.setLocalPosition(position);
            t.setLocalRotation(degrees);
            pose = WorldPose::root(position, degrees, t.localScale());
        }
        if (t.childCount() > 0) {
            poses_.update(*s->object, pose);
            treeMoved = true;
        }
        s->syncedPosition = pose.position;
        s->syncedRotation = pose.rotation;
    }
    // What was written agrees with its bodies.
    for (BodySlot* s : written_) s->agreedAt = Transform::changeClock();
}

// ---- contacts ----

void World2D::BeginContact(b2Contact* contact) { contacts_.onBegin(contact, stepCount_); }

// inStep_ tells the tracker whether the end comes from the solver or from a change made outside
// it, such as a destroyed fixture.
void World2D::EndContact(b2Contact* contact) { contacts_.onEnd(contact, inStep_); }

bool World2D::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider2D* a = colliderOf(fa);
    const Collider2D* b = colliderOf(fb);
    // Replaces Box2D's own category and mask test. Either side's exclusion is enough to part the
    // pair, and the list search comes last, after the cheaper tests.
    return matrix_.collides(a->layer_, b->layer_) && !a->excludeLayers_.contains(b->layer_) &&
           !b->excludeLayers_.contains(a->layer_) && !pairIgnored(*a, *b);
}

bool World2D::listens(const Component& c) const { return (c.hookMask() & kHookContact2D) && c.isActiveAndEnabled(); }

bool World2D::hasListeners(const Collider2D& side, bool stay) {
    // Asked once per shape per delivery: a listener added by a hook hears
    // from the next step on.
    if (side.listenRound_ != deliveryRound_) {
        // Gathers the hooks of the shape's own object and of its body's object, the same two that
        // forEachReceiver() calls. The answer is stored on the shape until deliveryRound_ moves
        // on.
        uint32_t hooks = 0;
        auto gather = [&](const GameObject& object) {
            for (const auto& c : object.components()) {
                if (listens(*c)) hooks |= c->hookMask();
            }
        };
        const GameObject& own = side.gameObject();
        const GameObject* bodyObject = side.slot_ ? side.slot_->object : nullptr;
        gather(own);
        if (bodyObject && bodyObject != &own) gather(*bodyObject);
        side.listenRound_ = deliveryRound_;
        side.hasListeners_ = hooks != 0;
        side.hasStayListeners_ = (hooks & kHookContactStay2D) != 0;
    }
    return stay ? side.hasStayListeners_ : side.hasListeners_;
}

// Stops when a hook destroys the object outright.
template <class F>
void World2D::callListeners(GameObject& object, F&& call) {
    // A hook may destroy the object, so the reference is tested before its component list is
    // touched again.
    Ref<GameObject> alive(&object);
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        // Asked right before each call: a component switched off by an earlier hook in this loop
        // is passed over.
        if (!listens(*c)) continue;
        call(*c);
        if (!alive) return;
    }
}

template <class F>
void World2D::forEachReceiver(Collider2D& side, F&& call) {
    GameObject& own = side.gameObject();
    // Taken before any hook runs, because the hooks of the shape's own object may detach the shape
    // or destroy the body's object.
    Ref<GameObject> body(side.slot_ ? side.slot_->object : nullptr);
    callListeners(own, call);
    GameObject* bodyObject = body.get();
    if (bodyObject && bodyObject != &own) callListeners(*bodyObject, call);
}

int World2D::gatherPoints(int pairIndex, uint32_t generation, bool flipped,
                          std::array<ContactPoint2D, Collision2D::kMaxContacts>& out) const {
    // The index is used only once the tracker confirms it together with the generation.
    if (!contacts_.current(pairIndex, generation)) return 0;
    const ContactTracker::Pair& pair = contacts_.pairs()[size_t(pairIndex)];
    int n = 0;
    auto add = [&](b2Contact* contact) {
        const b2Manifold* m = contact->GetManifold();
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        // Box2D's normal points from fixture A to B; ours toward the receiver.
        const bool aIsFirst = colliderOf(contact->GetFixtureA()) == pair.a;
        // When fixture A belongs to the pair's first shape and flipped is false, the receiver is
        // A, and the normal toward B has to be turned round: -1. With flipped true the receiver is
        // B and the sign stays +1.
        const float sign = aIsFirst != flipped ? -1.0f : 1.0f;
        // n runs on across the contacts of the pair, so the limit holds for all of them together.
        for (int i = 0; i < m->pointCount && n < Collision2D::kMaxContacts; ++i) {
            ContactPoint2D& p = out[size_t(n++)];
            p.point = fromB2(wm.points[i]);
            p.normal = fromB2(wm.normal) * sign;
            p.separation = wm.separations[i];
            p.normalImpulse = m->points[i].normalImpulse;
        }
    };
    for (b2Contact* contact : pair.contacts.inlined()) add(contact);
    for (b2Contact* contact : pair.contacts.more()) add(contact);
    return n;
}

void World2D::dispatch(const ContactTracker::Event& e) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    // If either shape has gone since the event was recorded, neither side is told.
    if (!a || !b) return;
    const Phase phase = e.kind == ContactTracker::Event::Kind::Begin ? Phase::Begin : Phase::End;
    deliverContact(*a, *b, phase, e.trigger, e.pair, e.generation, [&] { return e.a && e.b; });
}

void World2D::dispatchStay(int pair) {
    const ContactTracker::Pair& p = contacts_.pairs()[size_t(pair)];
    // A live pair's shapes exist: a shape ends its pairs before it goes.
    const uint32_t generation = p.generation;
    // The check between the two sides uses the copied generation and not p, whose storage may have
    // changed once hooks have run.
    deliverContact(*p.a, *p.b, Phase::Stay, p.trigger, pair, generation,
                   [&] { return contacts_.current(pair, generation); });
}

template <class Valid>
void World2D::deliverContact(Collider2D& a, Collider2D& b, Phase phase, bool trigger, int pair,
                             uint32_t generation, Valid&& valid) {
    const bool stay = phase == Phase::Stay;
    // Leaves before any collision data is built when neither side hears this phase.
    if (!hasListeners(a, stay) && !hasListeners(b, stay)) return;
    if (trigger) {
        auto deliver = [&](Collider2D& side, Collider2D& other) {
            forEachReceiver(side, [&](Component& c) {
                if (phase == Phase::Begin) c.onTriggerEnter2D(other);
                else if (phase == Phase::End) c.onTriggerExit2D(other);
                else c.onTriggerStay2D(other);
            });
        };
        deliver(a, b);
        // The first side's hooks may have destroyed a shape or ended the pair, so the second side
        // is called only if the check still passes.
        if (valid()) deliver(b, a);
        return;
    }
    const bool current = contacts_.current(pair, generation);
    Collision2D seen;
    seen.collider = &a;
    seen.otherCollider = &b;
    seen.otherRigidbody = b.attachedRigidbody();
    if (phase == Phase::Begin && current) {
        // The velocity saved with the pair is used, since by delivery the solver has already
        // changed the bodies' own velocities.
        seen.relativeVelocity = contacts_.pairs()[size_t(pair)].approach;
    } else {
        const Rigidbody2D* ra = a.attachedRigidbody();
        // The other side's velocity as seen from a: with b at (1, 0) and a at (3, 0) it is (-2,
        // 0). A side without a rigidbody counts as standing still.
        seen.relativeVelocity = (seen.otherRigidbody ? seen.otherRigidbody->velocity() : Vec2{}) -
                                (ra ? ra->velocity() : Vec2{});
    }
    const bool points = phase != Phase::End && current;
    // Hands over a reference to the pair and gathers no points here. The last value is false for a
    // and true for b below, in step with the flipped argument of gatherPoints().
    if (points) seen.setSource({this, pair, generation, false});
    auto deliver = [&](Collider2D& side, const Collision2D& collision) {
        forEachReceiver(side, [&](Component& c) {
            if (phase == Phase::Begin) c.onCollisionEnter2D(collision);
            else if (phase == Phase::End) c.onCollisionExit2D(collision);
            else c.onCollisionStay2D(collision);
        });
    };
    deliver(a, seen);
    if (!valid()) return;
    Collision2D other;
    other.collider = &b;
    other.otherCollider = &a;
    other.otherRigidbody = a.attachedRigidbody();
    // Negated and not measured again, so b is told of the same impact even if a's hooks changed a
    // velocity.
    other.relativeVelocity = -seen.relativeVelocity;
    if (points) other.setSource({this, pair, generation, true});
    deliver(b, other);
}

void World2D::deliverEvents() {
    // A new round makes hasListeners() ask each shape afresh.
    ++deliveryRound_;
    contacts_.takeEvents(delivering_);
    for (const auto& e : delivering_) {
        // Begins go out first, then stays, then ends, so a pair that both begins and ends within
        // one step is entered before it is left.
        if (e.kind == ContactTracker::Event::Kind::Begin) dispatch(e);
    }
    const auto& pairs = contacts_.pairs();
    // Indexed because hooks may change the pairs while this runs; p is not used again after the
    // dispatch.
    for (size_t i = 0; i < pairs.size(); ++i) {
        const ContactTracker::Pair& p = pairs[i];
        // A pair that began in this step has just had its enter call, and its stay calls start
        // with the next one.
        if (p.live && p.beganStep != stepCount_ && !p.contacts.empty()) dispatchStay(int(i));
    }
    contacts_.resolvePendingEnds();
    for (const auto& e : delivering_) {
        if (e.kind == ContactTracker::Event::Kind::End) dispatch(e);
    }
    // Ends found while resolving come after the ones of the step.
    contacts_.takeEvents(immediate_);
    for (const auto& e : immediate_) dispatch(e);
    immediate_.clear();
    delivering_.clear();
    busy_ = false;
}

void World2D::endContactsNow(Collider2D& collider) {
    if (collider.firstPair_ < 0) return;
    // A receiver may end more contacts from inside dispatch: each call adds
    // its ends past the ones of the calls around it and takes them off again.
    const size_t first = endedNow_.size();
    contacts_.endAll(collider, endedNow_);
    const size_t last = endedNow_.size();
    // This can run between deliveries, when the stored listener answers may be out of date.
    ++deliveryRound_;
    for (size_t i = first; i < last; ++i) {
        const ContactTracker::Event e = endedNow_[i];  // the list may grow under dispatch
        dispatch(e);
    }
    // If an outer call holds entries 0 to 2, a nested one adds from 3 on, dispatches those and
    // cuts the list back to 3, leaving the outer entries in place.
    endedNow_.resize(first);
}

// ---- filtering ----

bool World2D::pairIgnored(const Collider2D& a, const Collider2D& b) {
    // switchPair() records the pair on both shapes, so either list gives the answer and the
    // shorter one is searched.
    const bool aShorter = a.ignored_.size() <= b.ignored_.size();
    const auto& list = aShorter ? a.ignored_ : b.ignored_;
    const Collider2D* other = aShorter ? &b : &a;
    return std::find(list.begin(), list.end(), other) != list.end();
}

bool World2D::switchPair(Collider2D& a, Collider2D& b, bool ignore) {
    // Leaving when nothing changes keeps duplicates out of the lists and spares the callers a
    // refilter.
    if (pairIgnored(a, b) == ignore) return false;
    if (ignore) {
        a.ignored_.push_back(&b);
        // A shape paired with itself is entered once.
        if (&a != &b) b.ignored_.push_back(&a);
    } else {
        std::erase(a.ignored_, &b);
        std::erase(b.ignored_, &a);
    }
    return true;
}

void World2D::setPairIgnored(Collider2D& a, Collider2D& b, bool ignore, World2D* world) {
    // The switch stands first in the test, so the flag changes even when there is no world to
    // refilter.
    if (!switchPair(a, b, ignore) || !world) return;
    world->refilter(a);
    world->refilter(b);
}

void World2D::setPairsIgnored(std::span<Collider2D* const> first, std::span<Collider2D* const> second, bool ignore,
                              World2D* world) {
    // Each changed shape is refiltered once, in the order pair by pair
    // switching would first have touched it: every refilter queues the
    // shape's proxies for the next pair search.
    std::vector<Collider2D*> changed;
    auto note = [&changed](Collider2D* c) {
        if (std::find(changed.begin(), changed.end(), c) == changed.end()) changed.push_back(c);
    };
    for (Collider2D* a : first) {
        for (Collider2D* b : second) {
            if (!switchPair(*a, *b, ignore)) continue;
            note(a);
            note(b);
        }
    }
    if (!world) return;
    for (Collider2D* c : changed) world->refilter(*c);
}

void World2D::setLayerCollision(int a, int b, bool collide) {
    if (matrix_.collides(a, b) == collide) return;
    // Set before the refilter, since ShouldCollide() reads the matrix when the pairs are tested
    // again.
    matrix_.set(a, b, collide);
    for (Collider2D* c : colliders_) {
        if (c->layer_ == a || c->layer_ == b) refilter(*c);
    }
}

void World2D::refilter(Collider2D& c) {
    // Box2D only marks the contacts and proxies here; the pairs are judged again later, which is
    // why a pair search is asked for.
    for (b2Fixture* f : c.fixtures_) f->Refilter();
    if (!c.fixtures_.empty()) needPairing_ = true;
}

// ---- queries ----

bool World2D::acceptsQuery(const b2Fixture* f, LayerMask mask) const {
    const Collider2D* c = colliderOf(f);
    // Reads the object's present layer and not the stored one, so a layer changed since the last
    // step already counts in queries.
    return mask.contains(c->gameObject().layer()) && (hitTriggers || !f->IsSensor());
}

RaycastHit2D World2D::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    // One walk of the tree serves both questions: every proxy holding the
    // origin lies on the ray, so the walk meets them in the order a point
    // query would; a shape holding the origin ends the walk and wins.
    RayWalk2D walk(*this, mask, startInColliders);
    if (!walk.begin(origin, direction, distance)) return {};
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    walk.setBroadPhase(broadPhase);
    // A walk that does not cast can only find shapes around the origin, and those matter only when
    // startInColliders is set.
    if (walk.casts()) broadPhase.RayCast(&walk, walk.input());
    else if (startInColliders) broadPhase.Query(&walk, walk.originBox());
    return walk.hit();
}

void World2D::raycastFan(Vec2 origin, std::span<const FanRay2D> rays, LayerMask mask, std::span<RaycastHit2D> hits) {
    fan_.cast(*this, world_->GetContactManager().m_broadPhase, origin, rays, mask, startInColliders, hits);
}

void World2D::linecasts(std::span<const Segment2D> segments, LayerMask mask, std::span<RaycastHit2D> hits) {
    fan_.castSegments(*this, world_->GetContactManager().m_broadPhase, segments, mask, startInColliders, hits);
}

void World2D::overlapCircle(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& out,
                            bool firstOnly, const Collider2D* apartFrom) {
    // The broad phase's own walk, as World::QueryAABB makes it, with the
    // callback compiled into it instead of called through a table per proxy.
    struct Overlap {
        const World2D* world;
        const b2BroadPhase* broadPhase;
        LayerMask mask;
        b2CircleShape circle;
        b2Transform identity;
        std::vector<Collider2D*>* out;
        bool firstOnly;
        const Collider2D* apartFrom;
        bool QueryCallback(int32 proxyId) {
            b2Fixture* f = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId))->fixture;
            // Returning true goes on with the walk, false ends it.
            if (!world->acceptsQuery(f, mask)) return true;
            Collider2D* c = colliderOf(f);
            if (apartFrom && (c == apartFrom || pairIgnored(*c, *apartFrom))) return true;
            // A shape with several fixtures is met several times but listed once. The list is not
            // cleared here, so shapes the caller left in it are passed over too.
            if (std::find(out->begin(), out->end(), c) != out->end()) return true;
            const b2Shape* shape = f->GetShape();
            const b2Transform& xf = f->GetBody()->GetTransform();
            for (int child = 0; child < shape->GetChildCount(); ++child) {
                // The tree compares boxes only, so the circle is tested against each child of the
                // shape before it counts.
                if (b2TestOverlap(&circle, 0, shape, child, identity, xf)) {
                    out->push_back(c);
                    return !firstOnly;
                }
            }
            return true;
        }
    } q;
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    q.world = this;
    q.broadPhase = &broadPhase;
    q.mask = mask;
    q.circle.m_p.SetZero();
    q.circle.m_radius = std::max(radius, 0.0f);
    // Despite its name this transform carries the circle's centre; the circle itself sits at its
    // local origin.
    q.identity.Set(toB2(center), 0.0f);
    q.out = &out;
    q.firstOnly = firstOnly;
    q.apartFrom = apartFrom;
    b2AABB box;
    box.lowerBound = toB2(center - Vec2{radius, radius});
    box.upperBound = toB2(center + Vec2{radius, radius});
    broadPhase.Query(&q, box);
}

}  // namespace engine
