#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/LayerMask.h"
#include "engine/core/PhysicsMaterial2DCodec.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Bounds2D.h"

class b2Fixture;
struct b2MassData;

namespace engine {

class ContactTracker;
class Rigidbody2D;
class ShapeList;
class World2D;
struct BodySlot;

// The base of the 2D collision shapes. A shape belongs to the Rigidbody2D on
// its object or on the nearest ancestor (several shapes make one compound
// body); without one it is static scenery. The object's scale and, for a
// shape below its body, its pose relative to the body are baked into the
// geometry, which is rebuilt when they change. Triggers report overlaps and
// push nothing.
struct Collider2D : public Component {
public:
    static constexpr int executionOrder = -100;

    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    // Shift of the shape in the object's frame (scaled with it).
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // The physics material: sliding friction and restitution, taken from
    // the named project material when one is set (it wins over the
    // shape's own "friction" and "bounciness").
    const PhysicsMaterial2D& material() const { return material_; }
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    // Layers this shape makes no contacts with, on top of the project's
    // collision matrix (queries still see it): a trigger that acts on one
    // side's shapes only need not pair with the other side's.
    LayerMask excludeLayers() const { return excludeLayers_; }
    // Takes effect at the next step, as the other collision switches do.
    void setExcludeLayers(LayerMask layers);

    // The body this shape belongs to, or nullptr for static scenery.
    Rigidbody2D* attachedRigidbody() const;
    // World bounds of the shape as it is now (a point at the object when it
    // is disabled).
    Bounds2D bounds() const;
    bool overlapPoint(Vec2 worldPoint) const;

    // Shapes join their body when created, so components woken after them
    // (in the same build) see the body's mass and inertia.
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    // In a prepared scene: joins its body and builds its fixtures.
    void awakeAhead() override;
    // Its switched-off pairs end with it: an unloaded scene's objects are
    // freed over later frames, in no set order.
    void onDestroy() override;

    // The area, centroid and inertia about the body's origin (at density 1)
    // one of its fixtures lends its body's mass: the shape's own.
    virtual void unitMassOf(const b2Fixture& fixture, b2MassData& out) const;

protected:
    // Appends the geometry in the object's frame, scaled by scale (absolute
    // values; mirroring is applied afterwards).
    virtual void describe(ShapeList& out, Vec2 scale) const = 0;
    // Subclasses call this after a geometry setter.
    void shapeChanged();

    template <class T>
    static Registration<T>& addBaseFields(Registration<T>& r) {
        return r.field("isTrigger", static_cast<bool T::*>(&Collider2D::isTrigger_))
            .field("offset", static_cast<Vec2 T::*>(&Collider2D::offset_), FieldRange::world())
            .field("friction", static_cast<float T::*>(&Collider2D::friction_), FieldRange::nonNegative())
            .field("bounciness", static_cast<float T::*>(&Collider2D::bounciness_), FieldRange::nonNegative())
            .field("material", static_cast<PhysicsMaterial2D T::*>(&Collider2D::material_))
            .field("excludeLayers", static_cast<LayerMask T::*>(&Collider2D::excludeLayers_));
    }

    bool isTrigger_ = false;
    Vec2 offset_{};
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    PhysicsMaterial2D material_;
    LayerMask excludeLayers_;

private:
    friend class World2D;
    friend class ContactTracker;
    friend class Rigidbody2D;

    // Joins the right body and builds the fixtures (or does nothing while
    // the shape is not live or there is no physics world).
    void attach();
    // The same, live or not (a no-op when joined already).
    void join();
    void applyMaterial();
    // Ends the contacts and removes the fixtures from their body.
    void detach();
    // Re-joins when the body it should belong to changed.
    void refreshAttachment();
    void buildFixtures(World2D& world, const Affine2& frame);
    void destroyFixtures();
    // The nearest Rigidbody2D on this object or above (not one being destroyed).
    Rigidbody2D* owningBody() const;
    // The object's first body not being destroyed: the cached lookup,
    // scanning further only when that one is going away.
    static Rigidbody2D* liveBodyOf(const GameObject& go);
    // The shape's frame relative to its body's frame: the body object's
    // scale, then the local poses down to this object. False when the
    // object is no longer below its body.
    bool relativeFrame(Vec2 bodyScale, Affine2& out) const;
    BodySlot* desiredSlot(World2D& world);
    // Takes this shape out of the lists of the shapes it ignores.
    void forgetIgnoredPairs();

    BodySlot* slot_ = nullptr;                 // the body the fixtures are on
    std::unique_ptr<BodySlot> implicitStatic_; // when there is no Rigidbody2D
    PoolVector<b2Fixture*> fixtures_;
    Affine2 builtFrame_{};
    int layer_ = 0;                            // layer the filter last saw
    PoolVector<Collider2D*> ignored_;          // pairs switched off
    int firstPair_ = -1;                       // contact pairs in the tracker (a linked list)
    int pairCount_ = 0;
    int listIndex_ = -1;                       // place in the world's collider list
    mutable uint64_t listenRound_ = 0;         // the delivery hasListeners_ was found in
    mutable bool hasListeners_ = false;
    mutable bool hasStayListeners_ = false;
};

}  // namespace engine
