#pragma once
#include "engine/physics/Collider3D.h"

namespace engine {

// A box turned with its object about the depth axis; x and y of the size
// scale with the object.
class BoxCollider3D : public Collider3D {
public:
    Vec3 size() const { return size_; }
    void setSize(Vec3 size) { size_ = size; }
    Placement place() const override;

private:
    static const bool registered_;
    Vec3 size_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
