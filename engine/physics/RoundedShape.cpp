/*
 * Tests rays and points against a polygon grown by its radius. That outline is each edge pushed
 * out along its normal, joined by a disc round each corner. Both public queries first move their
 * input into the body's frame, where the vertices lie, and leave shapes without extra rounding to
 * Box2D.
 */
#include "engine/physics/RoundedShape.h"

#include <cmath>

namespace engine {
namespace {

// Below this a polygon's radius past the skin is float noise.
constexpr float kMinRounding = 1e-6f;

const b2PolygonShape* roundedPolygon(const b2Shape& shape, float& rounding) {
    rounding = roundingOf(shape);
    return rounding > 0.0f ? static_cast<const b2PolygonShape*>(&shape) : nullptr;
}

b2Vec2 nextVertex(const b2PolygonShape& p, int32 i) { return p.m_vertices[i + 1 < p.m_count ? i + 1 : 0]; }

float squaredDistanceToSegment(const b2Vec2& q, const b2Vec2& a, const b2Vec2& b) {
    const b2Vec2 e = b - a;
    const float len2 = b2Dot(e, e);
    // Clamping keeps the nearest point between a and b; an edge of no length measures to a instead
    // of dividing by zero.
    const float s = len2 > 0.0f ? b2Clamp(b2Dot(q - a, e) / len2, 0.0f, 1.0f) : 0.0f;
    const b2Vec2 d = q - (a + s * e);
    return b2Dot(d, d);
}

bool holdsLocal(const b2PolygonShape& p, float rounding, const b2Vec2& q) {
    bool inCore = true;
    for (int32 i = 0; i < p.m_count && inCore; ++i) inCore = b2Dot(p.m_normals[i], q - p.m_vertices[i]) <= 0.0f;
    if (inCore) return true;
    // Outside the core, a point is held when it lies within the rounding of some edge. With a
    // rounding of 0.5, a point 0.3 from an edge passes, as 0.09 <= 0.25.
    for (int32 i = 0; i < p.m_count; ++i) {
        if (squaredDistanceToSegment(q, p.m_vertices[i], nextVertex(p, i)) <= rounding * rounding) return true;
    }
    return false;
}

// Where the segment p1 + t d enters the disc, for t up to maxT (as Box2D's
// circle ray cast finds it).
bool enterDisc(const b2Vec2& p1, const b2Vec2& d, const b2Vec2& center, float radius, float maxT, float& t) {
    const b2Vec2 s = p1 - center;
    const float b = b2Dot(s, s) - radius * radius;
    const float c = b2Dot(s, d);
    const float rr = b2Dot(d, d);
    const float sigma = c * c - rr * b;
    if (sigma < 0.0f || rr < b2_epsilon) return false;
    // The smaller root is the entry, still multiplied by rr. From (-3, 0) along (4, 0) to a unit
    // disc at the origin: b = 8, c = -12, sigma = 16, so a = 8 and t = 8 / 16 = 0.5.
    const float a = -(c + std::sqrt(sigma));
    if (a < 0.0f || a > maxT * rr) return false;
    t = a / rr;
    return true;
}

// Where the segment enters the edge's side pushed out by the rounding; the
// rest of the outline is the corners' discs.
bool enterSide(const b2Vec2& p1, const b2Vec2& d, const b2Vec2& a, const b2Vec2& b, const b2Vec2& normal,
               float rounding, float maxT, float& t) {
    const float toward = b2Dot(normal, d);
    // A segment parallel to the side or heading outward can't enter through it; this also keeps
    // the division below from zero.
    if (toward >= 0.0f) return false;
    const b2Vec2 base = a + rounding * normal;
    const float at = b2Dot(normal, base - p1) / toward;
    if (at < 0.0f || at > maxT) return false;
    const b2Vec2 e = b - a;
    const float along = b2Dot(p1 + at * d - base, e);
    // The projection carries a factor of the edge's length, so its upper bound is the length
    // squared.
    if (along < 0.0f || along > b2Dot(e, e)) return false;
    t = at;
    return true;
}

}  // namespace

float roundingOf(const b2Shape& shape) {
    if (shape.GetType() != b2Shape::e_polygon) return 0.0f;
    return shape.m_radius > b2_polygonRadius + kMinRounding ? shape.m_radius : 0.0f;
}

bool rayCastFixture(const b2Fixture& fixture, b2RayCastOutput* output, const b2RayCastInput& input, int32 childIndex) {
    float r = 0.0f;
    const b2PolygonShape* p = roundedPolygon(*fixture.GetShape(), r);
    if (!p) return fixture.RayCast(output, input, childIndex);
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    const b2Vec2 p1 = b2MulT(xf, input.p1);
    const b2Vec2 d = b2MulT(xf, input.p2) - p1;
    // Needed before the loop: a ray starting in the core could otherwise hit the inner side of a
    // corner's disc.
    if (holdsLocal(*p, r, p1)) return false;
    // Each hit lowers this limit for the tests after it, so the nearest entry wins whatever the
    // order of the edges.
    float best = input.maxFraction;
    bool hit = false;
    b2Vec2 normal;
    for (int32 i = 0; i < p->m_count; ++i) {
        const b2Vec2& a = p->m_vertices[i];
        const b2Vec2 b = nextVertex(*p, i);
        float t = 0.0f;
        if (enterDisc(p1, d, a, r, best, t)) {
            best = t;
            normal = p1 + t * d - a;
            normal.Normalize();
            hit = true;
        }
        if (enterSide(p1, d, a, b, p->m_normals[i], r, best, t)) {
            best = t;
            normal = p->m_normals[i];
            hit = true;
        }
    }
    if (!hit) return false;
    output->fraction = best;
    output->normal = b2Mul(xf.q, normal);
    return true;
}

bool fixtureHolds(const b2Fixture& fixture, const b2Vec2& worldPoint) {
    float r = 0.0f;
    const b2PolygonShape* p = roundedPolygon(*fixture.GetShape(), r);
    if (!p) return fixture.TestPoint(worldPoint);
    return holdsLocal(*p, r, b2MulT(fixture.GetBody()->GetTransform(), worldPoint));
}

}  // namespace engine
