#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

template <>
struct FieldCodec<CapsuleDirection2D> {
    static const char* typeName() { return "capsule direction"; }
    static bool read(CapsuleDirection2D& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(CapsuleDirection2D d);
};

// A capsule filling a size x size box: a rectangle with round ends along
// the direction (a circle when the box is not longer than wide).
class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void setDirection(CapsuleDirection2D direction);

    // Weighs its round ends as whole discs beside a box between their
    // centres, as when a capsule was two circles and a box: the fighters'
    // muscles, aim and recoil are tuned to that spread.
    void unitMassOf(const b2Fixture& fixture, b2MassData& out) const override;

protected:
    void describe(ShapeList& out, Vec2 scale) const override;

private:
    static const bool registered_;
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
