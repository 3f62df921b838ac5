#pragma once
#include "engine/physics/Collider3D.h"

namespace engine {

// A sphere; the largest of the object's x and y scales scales the radius.
class SphereCollider3D : public Collider3D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius) { radius_ = radius; }
    Placement place() const override;

private:
    static const bool registered_;
    float radius_ = 0.5f;
};

}  // namespace engine
