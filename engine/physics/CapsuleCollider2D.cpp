#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <box2d/box2d.h>

#include "engine/core/EnumCodec.h"
#include "engine/physics/RoundedShape.h"
#include "engine/physics/ShapeList.h"

namespace engine {
namespace {

// Half the width of a capsule's core: thin, so its squared-off ends stray
// little from round ones, and still twice the distance below which the
// physics welds polygon corners.
constexpr float kCoreHalfWidth = 0.0025f;

constexpr std::pair<std::string_view, CapsuleDirection2D> kDirections[] = {
    {"Vertical", CapsuleDirection2D::Vertical}, {"Horizontal", CapsuleDirection2D::Horizontal}};

}  // namespace

bool FieldCodec<CapsuleDirection2D>::read(CapsuleDirection2D& out, const FieldValue& j, LoadContext& ctx) {
    return EnumCodec{kDirections}.read(out, j, ctx);
}

FieldValue FieldCodec<CapsuleDirection2D>::write(CapsuleDirection2D d) { return EnumCodec{kDirections}.write(d); }

const bool CapsuleCollider2D::registered_ = [] {
    auto r = registerComponent<CapsuleCollider2D>("CapsuleCollider2D");
    addBaseFields(r).field("size", &CapsuleCollider2D::size_, FieldRange::worldSize()).field("direction", &CapsuleCollider2D::direction_);
    return true;
}();

void CapsuleCollider2D::setSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    shapeChanged();
}

void CapsuleCollider2D::describe(ShapeList& out, Vec2 scale) const {
    const Vec2 c = Vec2::scale(offset_, scale);
    Vec2 s = Vec2::scale(size_, scale);
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    // Work along x, then turn the result for a vertical capsule.
    if (vertical) std::swap(s.x, s.y);
    const float r = s.y * 0.5f;
    const float half = std::max(s.x * 0.5f - r, 0.0f);
    auto place = [&](Vec2 p) { return c + (vertical ? Vec2{-p.y, p.x} : p); };
    if (half <= kCoreHalfWidth) {
        out.addCircle(c, std::max(s.x, s.y) * 0.5f);
        return;
    }
    auto addBox = [&](float halfLength, float halfWidth, float rounding) {
        const Vec2 box[4] = {place({-halfLength, -halfWidth}), place({halfLength, -halfWidth}),
                             place({halfLength, halfWidth}), place({-halfLength, halfWidth})};
        out.addPolygon(box, rounding);
    };
    // A capsule thinner than the physics skin is as good as its box.
    if (r <= kCoreHalfWidth + b2_polygonRadius) return addBox(half + r, r, 0.0f);
    // One shape, not two circles and a box: a thin core along the length
    // rounded by the radius, so a moving capsule is one entry for the broad
    // phase and one contact per neighbour. The core reaches past the ends by
    // its own half width so the tips sit where the round ends would.
    addBox(half + kCoreHalfWidth, kCoreHalfWidth, r - kCoreHalfWidth);
}

void CapsuleCollider2D::unitMassOf(const b2Fixture& fixture, b2MassData& out) const {
    if (roundingOf(*fixture.GetShape()) <= 0.0f) return Collider2D::unitMassOf(fixture, out);
    // Read the capsule back from its core as the body holds it.
    const auto& core = static_cast<const b2PolygonShape&>(*fixture.GetShape());
    const b2Vec2 sideA = core.m_vertices[1] - core.m_vertices[0];
    const b2Vec2 sideB = core.m_vertices[2] - core.m_vertices[1];
    b2Vec2 axis = sideA.LengthSquared() > sideB.LengthSquared() ? sideA : sideB;
    const float coreHalfWidth = 0.5f * std::min(sideA.Length(), sideB.Length());
    const float half = 0.5f * axis.Normalize() - coreHalfWidth;
    const float radius = core.m_radius + coreHalfWidth;
    const b2Vec2 center = core.m_centroid;
    b2PolygonShape box;
    box.SetAsBox(half, radius, center, std::atan2(axis.y, axis.x));
    box.ComputeMass(&out, 1.0f);
    b2Vec2 moment = out.mass * out.center;
    for (const float end : {-half, half}) {
        b2CircleShape disc;
        disc.m_radius = radius;
        disc.m_p = center + end * axis;
        b2MassData d;
        disc.ComputeMass(&d, 1.0f);
        out.mass += d.mass;
        out.I += d.I;
        moment += d.mass * d.center;
    }
    out.center = (1.0f / out.mass) * moment;
}

}  // namespace engine
