/*
 * Turns a list of shapes into Box2D fixtures on one body. The constructor splits the frame into
 * scale, turn, mirror and offset; build() applies all but the scale through map(), so points and
 * radii must arrive already scaled. Polygons pass through scratch buffers that are cleared and
 * reused for each one. New fixtures are appended to out, and a degenerate frame makes none.
 */
#include "engine/physics/FixtureBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PolygonDecomposition.h"

namespace engine {
namespace {

// Box2D welds closer points and rejects slivers; leave those out instead.
constexpr float kMinArea2 = 2.0f * b2_linearSlop * b2_linearSlop;
constexpr float kMinRadius = 0.5f * b2_linearSlop;

// All pairs are compared, not just neighbours, because Box2D merges any vertices closer than half
// a slop and could be left with too few. The area is signed, so a piece of negative winding fails
// too.
bool acceptablePolygon(std::span<const Vec2> p) {
    constexpr float weld = 0.5f * b2_linearSlop;
    for (size_t i = 0; i < p.size(); ++i) {
        for (size_t j = i + 1; j < p.size(); ++j) {
            if ((p[i] - p[j]).sqrMagnitude() < weld * weld) return false;
        }
    }
    return signedArea2(p) > kMinArea2;
}

}  // namespace

FixtureBuilder::FixtureBuilder(const Affine2& frame) {
    scale_ = {std::hypot(frame.a, frame.b), std::hypot(frame.c, frame.d)};
    if (degenerate()) return;
    // The turn comes from the x axis alone, and a negative determinant marks a mirror: axes (2, 0)
    // and (0, -3) give scale (2, 3), no turn and mirror -1. A zero scale has returned above,
    // before these divisions.
    cos_ = frame.a / scale_.x;
    sin_ = frame.b / scale_.x;
    mirror_ = frame.a * frame.d - frame.b * frame.c < 0.0f ? -1.0f : 1.0f;
    offset_ = {frame.tx, frame.ty};
}

Vec2 FixtureBuilder::map(Vec2 p) const {
    // The flip must precede the turn, because the angle was measured on the x axis, which flipping
    // y leaves alone.
    p.y *= mirror_;
    return {offset_.x + p.x * cos_ - p.y * sin_, offset_.y + p.x * sin_ + p.y * cos_};
}

void FixtureBuilder::build(b2Body& body, const ShapeList& shapes, const b2FixtureDef& proto,
                           PoolVector<b2Fixture*>& out) {
    if (degenerate()) return;
    b2FixtureDef def = proto;
    for (const ShapeList::Part& part : shapes.parts()) {
        switch (part.kind) {
            case ShapeList::Kind::Circle: {
                // Written as a negated >= so that a NaN radius is left out too.
                if (!(part.radius >= kMinRadius)) break;
                b2CircleShape circle;
                const Vec2 c = map(part.center);
                circle.m_p.Set(c.x, c.y);
                circle.m_radius = part.radius;
                // CreateFixture clones the shape, so a local one is enough.
                def.shape = &circle;
                out.push_back(body.CreateFixture(&def));
                break;
            }
            case ShapeList::Kind::Polygon:
                addPolygon(body, shapes.pointsOf(part), part.radius, proto, out);
                break;
            case ShapeList::Kind::Chain: {
                auto pts = shapes.pointsOf(part);
                for (size_t i = 0; i + 1 < pts.size(); ++i) {
                    const Vec2 a = map(pts[i]), b = map(pts[i + 1]);
                    if ((b - a).sqrMagnitude() < b2_linearSlop * b2_linearSlop) continue;
                    b2EdgeShape edge;
                    edge.SetTwoSided({a.x, a.y}, {b.x, b.y});
                    edge.m_radius = std::max(b2_polygonRadius, part.radius);
                    def.shape = &edge;
                    out.push_back(body.CreateFixture(&def));
                }
                break;
            }
        }
    }
}

void FixtureBuilder::addPolygon(b2Body& body, std::span<const Vec2> outline, float rounding,
                                const b2FixtureDef& proto, PoolVector<b2Fixture*>& out) {
    mapped_.clear();
    for (Vec2 p : outline) mapped_.push_back(map(p));
    piecePoints_.clear();
    pieces_.clear();
    decomposeConvex(mapped_, b2_maxPolygonVertices, piecePoints_, pieces_);
    b2FixtureDef def = proto;
    for (const ConvexPiece& piece : pieces_) {
        std::span<const Vec2> pts(piecePoints_.data() + piece.first, piece.count);
        if (!acceptablePolygon(pts)) continue;
        // The array relies on decomposeConvex keeping to the vertex limit passed to it.
        b2Vec2 verts[b2_maxPolygonVertices];
        for (size_t i = 0; i < pts.size(); ++i) verts[i].Set(pts[i].x, pts[i].y);
        b2PolygonShape polygon;
        polygon.Set(verts, int32(pts.size()));
        polygon.m_radius = std::max(b2_polygonRadius, rounding);
        def.shape = &polygon;
        out.push_back(body.CreateFixture(&def));
    }
}

}  // namespace engine
