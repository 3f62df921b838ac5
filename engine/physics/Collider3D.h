#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Vec2.h"

namespace engine {

class Rigidbody3D;
class PhysicsWorld3D;

// The base of the 3D collision shapes: detection only (the 3D layer reports
// contacts and pushes nothing). A shape sits at its object's position plus
// center (scaled and turned with the object; z is depth) and belongs to the
// Rigidbody3D on its object or an ancestor. Two shapes are checked when at
// least one has a body and the 3D layer matrix lets their layers meet.
struct Collider3D : public Component {
public:
    static constexpr int executionOrder = -100;

    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger) { isTrigger_ = trigger; }
    Vec3 center() const { return center_; }
    void setCenter(Vec3 center) { center_ = center; }
    Rigidbody3D* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

    // The shape in world space for this step. Engine-internal.
    struct Placement {
        Vec3 center;
        Vec3 half;        // boxes: half extents; spheres: radius in x
        float cos = 1.0f;  // turn about the depth axis
        float sin = 0.0f;
        bool sphere = false;
    };
    virtual Placement place() const = 0;

protected:
    template <class T>
    static Registration<T>& addBaseFields(Registration<T>& r) {
        return r.field("isTrigger", static_cast<bool T::*>(&Collider3D::isTrigger_))
            .field("center", static_cast<Vec3 T::*>(&Collider3D::center_), FieldRange::world());
    }
    // World position of center and the object's scale and turn.
    Placement placeCenter() const;

    bool isTrigger_ = false;
    Vec3 center_{};

private:
    friend class PhysicsWorld3D;
    uint32_t serial_ = 0;    // stable order of pairs
    int listIndex_ = -1;
};

}  // namespace engine
