#include "engine/physics/CapsuleCollider2D.h"

#include <utility>

#include "engine/core/EnumCodec.h"
#include "engine/physics/ShapeList.h"

namespace engine {
namespace {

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
    if (half <= 0.0f) {
        out.addCircle(c, std::max(s.x, s.y) * 0.5f);
        return;
    }
    out.addCircle(place({-half, 0.0f}), r);
    out.addCircle(place({half, 0.0f}), r);
    const Vec2 box[4] = {place({-half, -r}), place({half, -r}), place({half, r}), place({-half, r})};
    out.addPolygon(box);
}

}  // namespace engine
