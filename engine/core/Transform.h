#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/PoolAllocator.h"
#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

// A 2D affine transform (column-major 2x3).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a*x + c*y + tx; y' = b*x + d*y + ty
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const;
    Affine2 inverse() const;
    static Affine2 trs(Vec2 t, float degrees, Vec2 s);
};

// Position, rotation about z (degrees, counter-clockwise) and scale of an
// object, relative to its parent, and the parent/children links. World
// values are computed from the chain on demand (fighters are shallow trees).
// World rotation is the sum of the local rotations; scale affects positions
// and drawing but not the rotation angle.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }

    Vec2 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec2 p) {
        localPosition_ = p;
        touch();
    }
    // Local rotation in degrees as stored (not normalised).
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        touch();
    }
    // Local rotation normalised into [0, 360).
    float localEulerZ() const;
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s) {
        localScale_ = s;
        touch();
    }

    Vec2 position() const;
    void setPosition(Vec2 world);
    // World rotation in degrees, normalised into [0, 360).
    float rotation() const;
    void setRotation(float worldDegrees);
    // Product of the scales up the chain.
    Vec2 lossyScale() const;
    void setPositionAndRotation(Vec2 world, float worldDegrees);

    // Unit axes of the object in world space.
    Vec2 right() const;
    Vec2 up() const;

    Affine2 localToWorld() const;
    Affine2 worldToLocal() const { return localToWorld().inverse(); }
    Vec2 transformPoint(Vec2 local) const { return localToWorld().apply(local); }
    Vec2 inverseTransformPoint(Vec2 world) const { return worldToLocal().apply(world); }
    Vec2 transformDirection(Vec2 local) const { return Vec2::rotate(local, rotation()); }
    Vec2 inverseTransformDirection(Vec2 world) const { return Vec2::rotate(world, -rotation()); }

    Transform* parent() const;
    // Re-parents this object (nullptr = scene root). With worldPositionStays
    // the world pose is kept; otherwise the local values are kept.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const PoolVector<GameObject*>& children() const { return children_; }
    int childCount() const { return int(children_.size()); }
    Transform* child(int index) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    Transform& root();
    const Transform& root() const;
    // The transform `levels` parents up (itself for 0), null past the root.
    Transform* ancestor(int levels);
    bool isChildOf(const Transform& other) const;
    // Finds a descendant by slash path ("Root/Body"), active or not.
    Transform* find(std::string_view path) const;

    // Change stamps, so systems that mirror world poses (physics) skip the
    // objects that stood still. Every write of a local value or the parent
    // takes the next tick of one clock shared by all transforms.
    static uint64_t changeClock() { return clock_; }
    // The latest stamp of this transform or any of its ancestors: the world
    // pose may differ from what it was at clock value T only if this is
    // greater than T.
    uint64_t lastChangeInChain() const;

private:
    friend class GameObject;
    friend class Runtime;
    float rawWorldRotation() const;
    void touch() { stamp_ = ++clock_; }

    static inline uint64_t clock_ = 0;
    GameObject& owner_;
    GameObject* parent_ = nullptr;
    PoolVector<GameObject*> children_;
    Vec2 localPosition_{};
    float localRotation_ = 0.0f;
    Vec2 localScale_{1.0f, 1.0f};
    uint64_t stamp_ = 0;
};

}  // namespace engine
