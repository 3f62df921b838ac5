/*
 * Decides whether two placed shapes meet and, if they do, fills the contact's point, normal and
 * separation. The sphere flags pick the test: spheres compare centre distances, a sphere against a
 * box looks for the closest point in the box's own frame, and two boxes are compared along shared
 * axes. A miss returns before out is written. Shapes that just touch count as meeting, so
 * separation is zero or negative, apart from rounding.
 */
#include "engine/physics/Overlap3D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Placement = Collider3D::Placement;

Vec3 toLocal(const Placement& box, Vec3 p) {
    const Vec3 d = p - box.center;
    return {d.x * box.cos + d.y * box.sin, -d.x * box.sin + d.y * box.cos, d.z};
}

Vec3 toWorld(const Placement& box, Vec3 l) {
    return box.center + Vec3{l.x * box.cos - l.y * box.sin, l.x * box.sin + l.y * box.cos, l.z};
}

// Turns without adding the centre, since a normal has no position.
Vec3 directionToWorld(const Placement& box, Vec3 l) {
    return {l.x * box.cos - l.y * box.sin, l.x * box.sin + l.y * box.cos, l.z};
}

Vec3 clampToBox(const Placement& box, Vec3 p) {
    const Vec3 l = toLocal(box, p);
    return toWorld(box, {std::clamp(l.x, -box.half.x, box.half.x), std::clamp(l.y, -box.half.y, box.half.y),
                         std::clamp(l.z, -box.half.z, box.half.z)});
}

Vec3 unit(Vec3 v, Vec3 fallback) {
    const float m = v.magnitude();
    return m > 1e-6f ? v * (1.0f / m) : fallback;
}

// A sphere keeps its radius in half.x. Radii 1 and 0.5 with centres 1.2 apart give separation
// -0.3, with the point on b's surface.
bool spheres(const Placement& a, const Placement& b, ContactPoint3D& out) {
    const Vec3 d = a.center - b.center;
    const float r = a.half.x + b.half.x;
    if (d.sqrMagnitude() > r * r) return false;
    out.normal = unit(d, {0, 1, 0});
    out.point = b.center + out.normal * b.half.x;
    out.separation = d.magnitude() - r;
    return true;
}

// Sphere s against box b; the normal points from the box toward the sphere.
bool sphereBox(const Placement& s, const Placement& b, ContactPoint3D& out) {
    const Vec3 closest = clampToBox(b, s.center);
    const Vec3 d = s.center - closest;
    if (d.sqrMagnitude() > s.half.x * s.half.x) return false;
    out.point = closest;
    // A centre inside the box clamps to itself, so d is about zero and gives no direction; that
    // case goes on to the faces below.
    if (d.sqrMagnitude() > 1e-12f) {
        out.normal = unit(d, {0, 1, 0});
        out.separation = d.magnitude() - s.half.x;
        return true;
    }
    // The centre is inside: leave by the nearest face.
    const Vec3 l = toLocal(b, s.center);
    const float gaps[3] = {b.half.x - std::fabs(l.x), b.half.y - std::fabs(l.y), b.half.z - std::fabs(l.z)};
    const int axis = int(std::min_element(gaps, gaps + 3) - gaps);
    Vec3 n{};
    (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = (axis == 0 ? l.x : axis == 1 ? l.y : l.z) >= 0 ? 1.0f : -1.0f;
    out.normal = directionToWorld(b, n);
    // To get out, the sphere must cover the gap to the face and its own radius: gap 0.5 and radius
    // 0.5 give -1.
    out.separation = -(gaps[axis] + s.half.x);
    return true;
}

// Half width of a box projected on a unit axis of the xy plane.
float projectedRadius(const Placement& box, float ax, float ay) {
    return box.half.x * std::fabs(ax * box.cos + ay * box.sin) + box.half.y * std::fabs(-ax * box.sin + ay * box.cos);
}

// Both boxes turn only about z, so z and the two face directions of each box are enough to find a
// separating axis. Any positive gap ends the test. Otherwise the greatest gap, the shallowest
// overlap, gives the normal: -0.5 along z and -0.2 along a face pick that face. A tie keeps the
// earlier axis.
bool boxes(const Placement& a, const Placement& b, ContactPoint3D& out) {
    const Vec3 d = a.center - b.center;
    float best = std::fabs(d.z) - (a.half.z + b.half.z);
    if (best > 0.0f) return false;
    Vec3 normal{0, 0, d.z >= 0 ? 1.0f : -1.0f};
    const float axes[4][2] = {{a.cos, a.sin}, {-a.sin, a.cos}, {b.cos, b.sin}, {-b.sin, b.cos}};
    for (const auto& ax : axes) {
        const float dist = d.x * ax[0] + d.y * ax[1];
        const float gap = std::fabs(dist) - projectedRadius(a, ax[0], ax[1]) - projectedRadius(b, ax[0], ax[1]);
        if (gap > 0.0f) return false;
        if (gap > best) {
            best = gap;
            normal = dist >= 0 ? Vec3{ax[0], ax[1], 0} : Vec3{-ax[0], -ax[1], 0};
        }
    }
    out.normal = normal;
    out.separation = best;
    out.point = (clampToBox(a, b.center) + clampToBox(b, a.center)) * 0.5f;
    return true;
}

}  // namespace

bool overlap3D(const Placement& a, const Placement& b, ContactPoint3D& out) {
    if (a.sphere && b.sphere) return spheres(a, b, out);
    if (a.sphere) return sphereBox(a, b, out);
    if (b.sphere) {
        if (!sphereBox(b, a, out)) return false;
        // The shapes went in swapped, so the normal points from a to b and is turned back.
        out.normal = out.normal * -1.0f;
        return true;
    }
    return boxes(a, b, out);
}

}  // namespace engine
