#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A box of the given size centred on the offset; edgeRadius rounds it.
class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    float edgeRadius() const { return edgeRadius_; }
    void setEdgeRadius(float radius);

protected:
    void describe(ShapeList& out, Vec2 scale) const override;

private:
    static const bool registered_;
    Vec2 size_{1.0f, 1.0f};
    float edgeRadius_ = 0.0f;
};

}  // namespace engine
