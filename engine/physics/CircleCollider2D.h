#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle centred on the offset; the larger of the object's scales scales
// the radius.
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void describe(ShapeList& out, Vec2 scale) const override;

private:
    static const bool registered_;
    float radius_ = 0.5f;
};

}  // namespace engine
