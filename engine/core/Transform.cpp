/*
 * Computes 2D poses through a parent chain and edits the links of that tree. Only local values are
 * stored: world getters recurse up to the root on each call, and world setters convert back
 * through the parent's current pose. Writes of a pose value or the parent also take a change
 * stamp, which lets a reader detect movement without recomputing poses.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace engine {

// The product applies o first and then this matrix, which is why localToWorld() puts the parent on
// the left.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx,
            b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::inverse() const {
    float det = a * d - b * c;
    // A matrix squashed flat, such as one with scale (0, 1), has no inverse; the identity is
    // returned instead of dividing by zero.
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The inverse translation is the original one negated and passed through the inverted linear
    // part, so r.a to r.d must be set first.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2 Affine2::trs(Vec2 t, float degrees, Vec2 s) {
    float r = degrees * math::kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
}

float Transform::localEulerZ() const { return math::normalizeAngle(localRotation_); }

Transform* Transform::parent() const { return parent_ ? &parent_->transform() : nullptr; }

Vec2 Transform::position() const {
    if (!parent_) return localPosition_;
    const Transform& p = parent_->transform();
    // Scale, then rotate, then translate: under a parent at (10, 0), turned 90 degrees with scale
    // 2, local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
    return p.position() + Vec2::rotate(Vec2::scale(p.lossyScale(), localPosition_), p.rawWorldRotation());
}

float Transform::rawWorldRotation() const {
    return parent_ ? parent_->transform().rawWorldRotation() + localRotation_ : localRotation_;
}

float Transform::rotation() const { return math::normalizeAngle(rawWorldRotation()); }

Vec2 Transform::lossyScale() const {
    return parent_ ? Vec2::scale(parent_->transform().lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vec2 world) {
    touch();
    if (!parent_) {
        localPosition_ = world;
        return;
    }
    const Transform& p = parent_->transform();
    Vec2 s = p.lossyScale();
    // Undoes position() in reverse order. An axis whose parent scale is 0 cannot be recovered and
    // gets local 0.
    Vec2 local = Vec2::rotate(world - p.position(), -p.rawWorldRotation());
    localPosition_ = {s.x != 0 ? local.x / s.x : 0.0f, s.y != 0 ? local.y / s.y : 0.0f};
}

void Transform::setRotation(float worldDegrees) {
    touch();
    localRotation_ = parent_ ? worldDegrees - parent_->transform().rawWorldRotation() : worldDegrees;
}

void Transform::setPositionAndRotation(Vec2 world, float worldDegrees) {
    setPosition(world);
    setRotation(worldDegrees);
}

Vec2 Transform::right() const { return Vec2::rotate({1, 0}, rawWorldRotation()); }
Vec2 Transform::up() const { return Vec2::rotate({0, 1}, rawWorldRotation()); }

Affine2 Transform::localToWorld() const {
    Affine2 local = Affine2::trs(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->transform().localToWorld() * local : local;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    GameObject* np = newParent ? &newParent->gameObject() : nullptr;
    if (np == parent_) return;
    // Must run before any link changes: a cycle would leave the walks up the parents without an
    // end.
    for (Transform* t = newParent; t; t = t->parent()) {
        if (t == this) return;  // would make a cycle
    }
    // The world pose is read while the old parent is still linked, since these getters follow
    // parent_.
    Vec2 worldPos = position();
    float worldRot = rawWorldRotation();
    Vec2 worldScale = lossyScale();
    owner_.detachFromParent();
    owner_.attachTo(np);
    // With local values kept, no setter runs, yet the new parent can move the object in the world.
    touch();
    if (worldPositionStays) {
        setPosition(worldPos);
        setRotation(worldRot);
        Vec2 ps = parent_ ? parent_->transform().lossyScale() : Vec2{1, 1};
        localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0.0f, ps.y != 0 ? worldScale.y / ps.y : 0.0f};
    }
}

uint64_t Transform::lastChangeInChain() const {
    uint64_t latest = stamp_;
    // Moving a parent stamps that parent alone, so the ancestors must be checked too.
    for (const GameObject* p = parent_; p; p = p->transform().parent_) latest = std::max(latest, p->transform().stamp_);
    return latest;
}

Transform* Transform::child(int index) const {
    if (index < 0 || index >= int(children_.size())) return nullptr;
    return &children_[size_t(index)]->transform();
}

int Transform::siblingIndex() const {
    const auto& list = parent_ ? parent_->transform().children_ : owner_.rootList();
    auto it = std::find(list.begin(), list.end(), &owner_);
    return it == list.end() ? -1 : int(it - list.begin());
}

void Transform::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->transform().children_ : owner_.rootList();
    auto it = std::find(list.begin(), list.end(), &owner_);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the size is the last valid slot: with three siblings, index 5
    // becomes 2 and the object goes last.
    index = std::clamp(index, 0, int(list.size()));
    list.insert(list.begin() + index, &owner_);
}

Transform& Transform::root() { return const_cast<Transform&>(std::as_const(*this).root()); }

const Transform& Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = &t->parent_->transform();
    return *t;
}

Transform* Transform::ancestor(int levels) {
    Transform* at = this;
    // Zero or negative levels return this transform.
    for (int up = 0; up < levels && at; ++up) at = at->parent();
    return at;
}

bool Transform::isChildOf(const Transform& other) const {
    // Starts at this transform, so an object counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == &other) return true;
    }
    return false;
}

Transform* Transform::find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty and "." segments stay on the current transform, so "Root//Body" equals "Root/Body"
        // and an empty path returns this one.
        if (head.empty() || head == ".") continue;
        const Transform* next = nullptr;
        // The first child with the name is taken without backtracking: a same-named later sibling
        // is not tried if the rest of the path fails.
        for (GameObject* c : t->children_) {
            if (c->name() == head) {
                next = &c->transform();
                break;
            }
        }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

}  // namespace engine
