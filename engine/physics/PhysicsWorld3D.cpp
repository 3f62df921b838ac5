/*
 * Moves the 3D bodies, finds which shapes overlap and tells their components when a contact begins
 * or ends. Each step integrates the bodies, rebuilds the touching pairs sorted by key, compares
 * them with those of the last step and then runs the enter and exit hooks. Hooks may remove shapes
 * or destroy objects, so the new list is in place before the first hook runs, and the references
 * in a touch are checked again between its two sides. Removing a shape ends its contacts at once,
 * without waiting for a step.
 */
#include "engine/physics/PhysicsWorld3D.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Overlap3D.h"
#include "engine/physics/Rigidbody3D.h"

namespace engine {
namespace {

std::vector<std::pair<const Runtime*, PhysicsWorld3D*>>& worlds3D() {
    static std::vector<std::pair<const Runtime*, PhysicsWorld3D*>> worlds;
    return worlds;
}

template <class F>
void callComponents(GameObject& object, F&& call) {
    // A hook may destroy the object or change its components, so the reference and the size are
    // checked again on every pass.
    Ref<GameObject> alive(&object);
    for (size_t i = 0; alive && i < object.components().size(); ++i) {
        Component* c = object.components()[i].get();
        if ((c->hookMask() & kHookContact3D) && c->isActiveAndEnabled()) call(*c);
    }
}

template <class F>
void forEachReceiver(Collider3D& side, F&& call) {
    callComponents(side.gameObject(), call);
    Rigidbody3D* rb = side.attachedRigidbody();
    // The body's object hears of contacts of shapes on other objects too; the comparison keeps it
    // from being called twice when the shape sits on the body's own object.
    if (rb && &rb->gameObject() != &side.gameObject()) callComponents(rb->gameObject(), call);
}

}  // namespace

// listIndex_ is both the item's slot and its membership flag: -1 means it is in no list, so adding
// twice does nothing.
template <class T>
void PhysicsWorld3D::addTo(std::vector<T*>& list, T& item) {
    if (item.listIndex_ >= 0) return;
    item.listIndex_ = int(list.size());
    list.push_back(&item);
}

// Fills the hole with the last item, so removal costs the same at any size but changes the order:
// removing slot 1 of 4 moves the item of slot 3 there. The item's own index is reset last, which
// also makes it right when the item is the last one.
template <class T>
void PhysicsWorld3D::removeFrom(std::vector<T*>& list, T& item) {
    if (item.listIndex_ < 0) return;
    T* last = list.back();
    list[size_t(item.listIndex_)] = last;
    last->listIndex_ = item.listIndex_;
    list.pop_back();
    item.listIndex_ = -1;
}

PhysicsWorld3D::PhysicsWorld3D(Runtime& runtime)
    : runtime_(runtime),
      matrix_(ProjectSettings::current().matrix3d),
      gravity_(ProjectSettings::current().gravity) {
    worlds3D().emplace_back(&runtime, this);
    runtime.addSystem(this);
}

PhysicsWorld3D::~PhysicsWorld3D() {
    runtime_.removeSystem(this);
    std::erase_if(worlds3D(), [this](const auto& e) { return e.second == this; });
    // Marks the shapes and bodies that outlive the world as unlisted, so their stale slots are not
    // taken for membership.
    for (Collider3D* c : colliders_) c->listIndex_ = -1;
    for (Rigidbody3D* b : bodies_) b->listIndex_ = -1;
}

PhysicsWorld3D* PhysicsWorld3D::of(const Runtime& runtime) {
    for (const auto& [rt, world] : worlds3D()) {
        if (rt == &runtime) return world;
    }
    return nullptr;
}

PhysicsWorld3D* PhysicsWorld3D::current() { return Runtime::hasCurrent() ? of(Runtime::current()) : nullptr; }

void PhysicsWorld3D::add(Collider3D& c) {
    // The number is given once and kept when the shape is removed and added again.
    if (c.serial_ == 0) c.serial_ = nextSerial_++;
    addTo(colliders_, c);
}

void PhysicsWorld3D::remove(Collider3D& c) {
    removeFrom(colliders_, c);
    // Its contacts end now, for the shapes still around.
    std::vector<Touch> ended;
    for (const Touch& t : touching_) {
        if (t.a.get() == &c || t.b.get() == &c) ended.push_back(t);
    }
    if (ended.empty()) return;
    std::erase_if(touching_, [&](const Touch& t) { return t.a.get() == &c || t.b.get() == &c; });
    for (const Touch& t : ended) deliver(t, false);
}

void PhysicsWorld3D::add(Rigidbody3D& b) { addTo(bodies_, b); }

void PhysicsWorld3D::remove(Rigidbody3D& b) { removeFrom(bodies_, b); }

// Shapes that both lack a body, or belong to the same one, never make a contact, whatever their
// layers.
bool PhysicsWorld3D::pairable(size_t i, size_t j) const {
    const Rigidbody3D* ra = owners_[i];
    const Rigidbody3D* rb = owners_[j];
    return matrix_.collides(layers_[i], layers_[j]) && (ra || rb) && ra != rb;
}

void PhysicsWorld3D::physicsStep(float dt) {
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->integrate(gravity_, dt);
    findTouches();
    // Both lists are sorted by key: one merge finds what began and ended.
    began_.clear();
    ended_.clear();
    size_t i = 0, k = 0;
    // With keys 1 and 3 touching before and 3 and 4 now, 1 goes to ended_, 4 to began_, and 3 is
    // passed over without an event.
    while (i < touching_.size() || k < next_.size()) {
        if (k == next_.size() || (i < touching_.size() && touching_[i].key < next_[k].key)) {
            ended_.push_back(touching_[i++]);
        } else if (i == touching_.size() || next_[k].key < touching_[i].key) {
            began_.push_back(next_[k++]);
        } else {
            ++i;
            ++k;
        }
    }
    // Done before the hooks, so a remove called from one works on the new contacts. The old list
    // is left in next_ until the next search clears it.
    std::swap(touching_, next_);
    for (const Touch& t : began_) {
        // An earlier hook in this loop may have removed one of the shapes, and its pair must not
        // be reported as beginning.
        if (stillTouching(t.key)) deliver(t, true);
    }
    for (const Touch& t : ended_) deliver(t, false);
}

// Tests every pair of listed shapes, so the work grows with the square of their number. The three
// arrays run parallel to colliders_ and share its indexes.
void PhysicsWorld3D::findTouches() {
    // Each shape's pose, body and layer once per step, so the pair loop
    // below only compares.
    placed_.clear();
    owners_.clear();
    layers_.clear();
    for (Collider3D* c : colliders_) {
        placed_.push_back(c->place());
        owners_.push_back(c->attachedRigidbody());
        layers_.push_back(c->gameObject().layer());
    }
    next_.clear();
    for (size_t i = 0; i < colliders_.size(); ++i) {
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            if (!pairable(i, j)) continue;
            Collider3D* a = colliders_[i];
            Collider3D* b = colliders_[j];
            // List slots move on removal, so the pair is ordered by serial to get the same key
            // each step. Serials 2 and 5 give 2 in the upper 32 bits and 5 in the lower, whichever
            // comes first in the list. The overlap test uses this order too, so the normal points
            // from t.b toward t.a.
            const bool aFirst = a->serial_ < b->serial_;
            Touch t;
            if (!overlap3D(placed_[aFirst ? i : j], placed_[aFirst ? j : i], t.point)) continue;
            if (!aFirst) std::swap(a, b);
            t.key = uint64_t(a->serial_) << 32 | b->serial_;
            t.a = a;
            t.b = b;
            t.trigger = a->isTrigger() || b->isTrigger();
            next_.push_back(t);
        }
    }
    // Both the merge in physicsStep and the binary search in stillTouching rely on this order.
    std::sort(next_.begin(), next_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
}

bool PhysicsWorld3D::stillTouching(uint64_t key) const {
    auto it = std::lower_bound(touching_.begin(), touching_.end(), key,
                               [](const Touch& t, uint64_t k) { return t.key < k; });
    return it != touching_.end() && it->key == key;
}

// Tells the side of a first, then that of b. Nothing is sent when either shape is already gone.
void PhysicsWorld3D::deliver(const Touch& t, bool begin) {
    Collider3D* a = t.a.get();
    Collider3D* b = t.b.get();
    if (!a || !b) return;
    if (t.trigger) {
        forEachReceiver(*a, [&](Component& c) { begin ? c.onTriggerEnter3D(*b) : c.onTriggerExit3D(*b); });
        // A hook of the first side may have destroyed either shape.
        if (!t.a || !t.b) return;
        forEachReceiver(*b, [&](Component& c) { begin ? c.onTriggerEnter3D(*a) : c.onTriggerExit3D(*a); });
        return;
    }
    Rigidbody3D* ra = a->attachedRigidbody();
    Collision3D seen;
    seen.collider = a;
    seen.otherCollider = b;
    seen.otherRigidbody = b->attachedRigidbody();
    // The other's velocity minus a's own, with a missing body counted as still: a moving at 3
    // toward a shape without a body sees -3, and the other side sees 3.
    seen.relativeVelocity = (seen.otherRigidbody ? seen.otherRigidbody->velocity() : Vec3{}) -
                            (ra ? ra->velocity() : Vec3{});
    // Only a beginning contact carries a point; an exit reports none.
    if (begin) {
        seen.point = t.point;
        seen.pointCount = 1;
    }
    auto hook = [&](Component& c) { begin ? c.onCollisionEnter3D(seen) : c.onCollisionExit3D(seen); };
    forEachReceiver(*a, hook);
    if (!t.a || !t.b) return;
    // The same record is turned round for b: colliders swapped, velocity and normal negated, so
    // each receiver sees itself as collider and a normal pointing toward itself.
    std::swap(seen.collider, seen.otherCollider);
    seen.otherRigidbody = ra;
    seen.relativeVelocity = seen.relativeVelocity * -1.0f;
    seen.point.normal = seen.point.normal * -1.0f;
    forEachReceiver(*b, hook);
}

}  // namespace engine
