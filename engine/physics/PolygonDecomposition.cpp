/*
 * Turns an outline into convex, counter-clockwise pieces. decomposeConvex first drops repeated
 * points and evens out the winding, because the later steps read a positive cross product as a
 * left turn. A convex outline then goes through a fan split, any other through ear clipping.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kAreaEpsilon = 1e-8f;

// Expects counter-clockwise points; a corner on a straight line has a cross product near zero and
// still passes.
bool isConvex(std::span<const Vec2> p) {
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
        if (Vec2::cross(b - a, c - b) < -kAreaEpsilon) return false;
    }
    return true;
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Vec2::cross(b - a, p - a) >= 0.0f && Vec2::cross(c - b, p - b) >= 0.0f &&
           Vec2::cross(a - c, p - c) >= 0.0f;
}

void addPiece(std::span<const Vec2> piece, PoolVector<Vec2>& points, PoolVector<ConvexPiece>& out) {
    // Recorded before the points go in, so points.size() is still the index of the piece's first
    // point.
    out.push_back({points.size(), piece.size()});
    points.insert(points.end(), piece.begin(), piece.end());
}

// Fan split of a convex outline into pieces that fit.
void splitConvex(std::span<const Vec2> p, size_t maxVertices, PoolVector<Vec2>& points,
                 PoolVector<ConvexPiece>& out) {
    if (p.size() <= maxVertices) {
        addPiece(p, points, out);
        return;
    }
    // Room for 16 points, the cap decomposeConvex puts on maxVertices.
    Vec2 piece[16];
    // Each piece starts at the last point of the one before, so no gap is left: 10 points with
    // maxVertices 8 give 0, 1 to 7 and then 0, 7, 8, 9.
    for (size_t start = 1; start + 1 < p.size(); start += maxVertices - 2) {
        size_t n = 0;
        piece[n++] = p[0];
        for (size_t i = start; i < p.size() && n < maxVertices; ++i) piece[n++] = p[i];
        addPiece({piece, n}, points, out);
    }
}

// Ear clipping of a simple counter-clockwise outline into triangles.
void triangulate(PoolVector<Vec2> poly, PoolVector<Vec2>& points, PoolVector<ConvexPiece>& out) {
    // An outline that crosses itself may run out of ears; the guard ends the search.
    size_t guard = poly.size() * poly.size();
    size_t i = 0;
    while (poly.size() > 3 && guard-- > 0) {
        const size_t n = poly.size();
        Vec2 a = poly[(i + n - 1) % n], b = poly[i % n], c = poly[(i + 1) % n];
        bool ear = Vec2::cross(b - a, c - b) > kAreaEpsilon;
        for (size_t k = 0; ear && k < n; ++k) {
            Vec2 q = poly[k];
            if (q == a || q == b || q == c) continue;
            if (insideTriangle(q, a, b, c)) ear = false;
        }
        if (ear) {
            const Vec2 tri[3] = {a, b, c};
            addPiece(tri, points, out);
            poly.erase(poly.begin() + std::ptrdiff_t(i % n));
        } else {
            ++i;
        }
    }
    if (poly.size() == 3 && signedArea2(poly) > kAreaEpsilon) addPiece(poly, points, out);
}

}  // namespace

float signedArea2(std::span<const Vec2> p) {
    float a = 0.0f;
    // The unit square from (0, 0) sums to 0 + 1 + 1 + 0 = 2, twice its area.
    for (size_t i = 0; i < p.size(); ++i) a += Vec2::cross(p[i], p[(i + 1) % p.size()]);
    return a;
}

void decomposeConvex(std::span<const Vec2> outline, size_t maxVertices, PoolVector<Vec2>& points,
                     PoolVector<ConvexPiece>& out) {
    if (outline.size() < 3 || maxVertices < 3) return;
    PoolVector<Vec2> poly;
    poly.reserve(outline.size());
    for (Vec2 v : outline) {
        // The epsilon meets a squared length here, so points within 0.0001 of the last kept one
        // are merged.
        if (poly.empty() || (v - poly.back()).sqrMagnitude() > kAreaEpsilon) poly.push_back(v);
    }
    while (poly.size() > 1 && (poly.front() - poly.back()).sqrMagnitude() <= kAreaEpsilon) poly.pop_back();
    const float area = signedArea2(poly);
    if (poly.size() < 3 || std::fabs(area) <= kAreaEpsilon) return;
    if (area < 0.0f) std::reverse(poly.begin(), poly.end());
    if (isConvex(poly)) splitConvex(poly, std::min<size_t>(maxVertices, 16), points, out);
    else triangulate(std::move(poly), points, out);
}

}  // namespace engine
