/*
 * Builds outlines in local units, appends them to the caller's path, then maps just the new points
 * to pixels. The matrix is read first for its scale, which decides how finely curves are cut, and
 * applied last. Arcs and circles go through addArc and circleSegments; blobs come from a cache of
 * unit-box outlines keyed by seed and are thinned when drawn small. Drawing a blob may change that
 * cache, so threads must not share a tessellator without a lock.
 */
#include "engine/render/ShapeTessellator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace engine {
namespace {

constexpr float kTolerancePixels = 0.15f;
// Reached at a radius of about 2000 pixels; beyond that the gap to the true curve may exceed the
// tolerance.
constexpr int kMaxCircleSegments = 256;
// Blob outlines are cached by seed; the cache is dropped when a scene
// uses more seeds than this, which keeps memory bounded.
constexpr size_t kMaxCachedBlobs = 512;

// Takes the longer of the two transformed axes: a stretch of 3 by 2 gives 3, so the more stretched
// direction still gets enough segments.
float pixelScaleOf(const Affine2& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

bool usable(Vec2 size) { return std::isfinite(size.x) && std::isfinite(size.y) && size.x != 0 && size.y != 0; }

// Segments of a full circle that keep within the tolerance.
int circleSegments(float pixelRadius) {
    // The negated test also catches a NaN radius, and it keeps the acos argument below above 0.
    if (!(pixelRadius > kTolerancePixels)) return 8;
    // A chord over angle s misses the arc by r * (1 - cos(s / 2)), solved here for s. A radius of
    // 100 pixels gives a step of about 0.1096, hence 58 segments.
    float step = 2.0f * std::acos(1.0f - kTolerancePixels / pixelRadius);
    // Clamped before the conversion: a huge radius makes the step zero and
    // the count infinite, which no int holds.
    return int(std::clamp(std::ceil(2.0f * math::kPi / step), 8.0f, float(kMaxCircleSegments)));
}

struct Box {
    Vec2 lo{math::kInfinity, math::kInfinity};
    Vec2 hi{-math::kInfinity, -math::kInfinity};
};

Box boxOf(const Vec2* begin, const Vec2* end) {
    Box box;
    for (const Vec2* p = begin; p != end; ++p) {
        box.lo = {std::min(box.lo.x, p->x), std::min(box.lo.y, p->y)};
        box.hi = {std::max(box.hi.x, p->x), std::max(box.hi.y, p->y)};
    }
    return box;
}

// Small deterministic generator for blob outlines (splitmix64).
class SeedStream {
public:
    // Going through uint32_t keeps a negative seed's sign bit from spreading: -1 enters as
    // 4294967295.
    explicit SeedStream(int seed) : state_(uint64_t(uint32_t(seed)) * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    float range(float lo, float hi) {
        state_ += 0x9E3779B97F4A7C15ull;
        uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // The top 24 bits fit a float exactly, so the fraction runs from 0 to just under 1.
        return lo + (hi - lo) * float(z >> 40) / float(1ull << 24);
    }

private:
    uint64_t state_;
};

}  // namespace

void ShapeTessellator::append(const Shape& shape, Vec2 size, const Affine2& toPixels, Path& out) {
    if (!usable(size)) return;
    const size_t from = out.size();
    const float halfW = std::fabs(size.x) * 0.5f;
    const float halfH = std::fabs(size.y) * 0.5f;
    const float pixelScale = pixelScaleOf(toPixels);
    switch (shape.kind) {
        case ShapeKind::Rectangle:
            out.add({-halfW, -halfH});
            out.add({halfW, -halfH});
            out.add({halfW, halfH});
            out.add({-halfW, halfH});
            out.close();
            break;
        case ShapeKind::RoundedRectangle: {
            float fraction = std::isfinite(shape.cornerRadius) ? std::clamp(shape.cornerRadius, 0.0f, 0.5f) : 0.0f;
            // Twice the smaller half is the shorter side: a 4 by 2 box with fraction 0.2 gets a
            // radius of 0.4. The limit of 0.5 keeps the corner centres from crossing.
            appendRoundedRectangle(halfW, halfH, fraction * 2.0f * std::min(halfW, halfH), pixelScale, out);
            break;
        }
        case ShapeKind::Circle:
            addArc({}, {halfW, halfH}, 0.0f, 2.0f * math::kPi, std::max(halfW, halfH) * pixelScale, out);
            out.close();
            break;
        case ShapeKind::Capsule:
            appendCapsule(halfW, halfH, pixelScale, out);
            break;
        case ShapeKind::Polygon:
            for (Vec2 p : shape.points) {
                if (std::isfinite(p.x) && std::isfinite(p.y)) out.add(Vec2::scale(p, size));
            }
            out.close();
            break;
        case ShapeKind::Blob:
            appendBlob(shape.seed, {halfW * 2.0f, halfH * 2.0f}, pixelScale, out);
            break;
    }
    out.transform(toPixels, from);
}

void ShapeTessellator::appendCircle(Vec2 centre, float radius, const Affine2& toPixels, Path& out) {
    if (!std::isfinite(radius) || radius <= 0.0f || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return;
    const size_t from = out.size();
    addArc(centre, {radius, radius}, 0.0f, 2.0f * math::kPi, radius * pixelScaleOf(toPixels), out);
    out.close();
    out.transform(toPixels, from);
}

void ShapeTessellator::appendSegment(Vec2 a, Vec2 b, float width, const Affine2& toPixels, Path& out) {
    const Vec2 dir = (b - a).normalized();
    if (dir == Vec2{} || !std::isfinite(width) || width <= 0.0f) return;
    // Points to the left of the direction. From (0,0) to (4,0) with width 2 it is (0,1), and the
    // corners run (0,-1), (4,-1), (4,1), (0,1). The ends are flat, without caps.
    const Vec2 n = Vec2{-dir.y, dir.x} * (width * 0.5f);
    const size_t from = out.size();
    out.add(a - n);
    out.add(b - n);
    out.add(b + n);
    out.add(a + n);
    out.close();
    out.transform(toPixels, from);
}

void ShapeTessellator::addArc(Vec2 centre, Vec2 radii, float fromRad, float toRad, float pixelRadius, Path& out) const {
    const float sweep = toRad - fromRad;
    // An arc takes its share of the full circle, rounded up: a quarter of 58 segments is 14.5, so
    // 15 segments and 16 points.
    const int segments = std::max(1, int(std::ceil(circleSegments(pixelRadius) * sweep / (2.0f * math::kPi))));
    // A full turn would repeat its first point at the end.
    const int last = std::fabs(sweep) >= 2.0f * math::kPi - 1e-4f ? segments - 1 : segments;
    for (int i = 0; i <= last; ++i) {
        float t = fromRad + sweep * float(i) / float(segments);
        out.add({centre.x + radii.x * std::cos(t), centre.y + radii.y * std::sin(t)});
    }
}

void ShapeTessellator::appendRoundedRectangle(float halfW, float halfH, float radius, float pixelScale, Path& out) const {
    const float pr = radius * pixelScale;
    const float ix = halfW - radius;
    const float iy = halfH - radius;
    const float q = 0.5f * math::kPi;
    // The corners follow rising angles, and joining one arc's end to the next one's start makes
    // the straight sides.
    addArc({ix, -iy}, {radius, radius}, -q, 0.0f, pr, out);
    addArc({ix, iy}, {radius, radius}, 0.0f, q, pr, out);
    addArc({-ix, iy}, {radius, radius}, q, 2.0f * q, pr, out);
    addArc({-ix, -iy}, {radius, radius}, 2.0f * q, 3.0f * q, pr, out);
    out.close();
}

void ShapeTessellator::appendCapsule(float halfW, float halfH, float pixelScale, Path& out) const {
    const float q = 0.5f * math::kPi;
    // The straight part runs along the longer side. A 2 by 6 box has r = 1 and cap centres at y =
    // 2 and y = -2; in a square box both centres meet and the result is a circle.
    if (halfH >= halfW) {
        const float r = halfW;
        addArc({0.0f, halfH - r}, {r, r}, 0.0f, 2.0f * q, r * pixelScale, out);
        addArc({0.0f, -(halfH - r)}, {r, r}, 2.0f * q, 4.0f * q, r * pixelScale, out);
    } else {
        const float r = halfH;
        addArc({halfW - r, 0.0f}, {r, r}, -q, q, r * pixelScale, out);
        addArc({-(halfW - r), 0.0f}, {r, r}, q, 3.0f * q, r * pixelScale, out);
    }
    out.close();
}

void ShapeTessellator::appendBlob(int seed, Vec2 size, float pixelScale, Path& out) {
    // This reference lasts until blob() clears the cache, so finish with it before asking for
    // another seed.
    const Outline& outline = blob(seed);
    const float scale = std::max(std::fabs(size.x), std::fabs(size.y)) * pixelScale;
    uint32_t begin = 0;
    for (size_t loop = 0; loop < outline.ends.size(); ++loop) {
        const uint32_t end = outline.ends[loop];
        const uint32_t segments = uint32_t(circleSegments(outline.radii[loop] * scale));
        // Rounded up, so no more than the wanted number of points is taken: 64 points at 19
        // segments give a stride of 4 and 16 points. With the minimum of 8 segments a 14-point
        // droplet still keeps 7.
        const uint32_t stride = (end - begin + segments - 1) / segments;
        for (uint32_t i = begin; i < end; i += stride) out.add(Vec2::scale(outline.points[i], size));
        out.close();
        begin = end;
    }
}

// A splat: a wobbly body made of a few harmonics and some droplets around
// it, all fitted into the unit box.
const ShapeTessellator::Outline& ShapeTessellator::blob(int seed) {
    if (auto it = blobs_.find(seed); it != blobs_.end()) return it->second;
    // Comes after the lookup, so a cached seed does not empty the cache, and before the insert, so
    // the new entry survives.
    if (blobs_.size() >= kMaxCachedBlobs) blobs_.clear();
    Outline& o = blobs_[seed];
    // The order of the draws below shapes the outline: moving, adding or removing one changes what
    // a seed looks like.
    SeedStream rng(seed);
    constexpr int kBodyPoints = 64;
    constexpr int kHarmonics = 5;
    float amplitude[kHarmonics], phase[kHarmonics];
    for (int k = 0; k < kHarmonics; ++k) {
        amplitude[k] = rng.range(0.02f, 0.16f) / (1.0f + 0.4f * float(k));
        phase[k] = rng.range(0.0f, 2.0f * math::kPi);
    }
    for (int i = 0; i < kBodyPoints; ++i) {
        float t = 2.0f * math::kPi * float(i) / float(kBodyPoints);
        float r = 1.0f;
        // Whole-number harmonics, 2 to 6, make the outline meet itself after a full turn. The
        // amplitudes add up to less than 0.5, so r stays positive.
        for (int k = 0; k < kHarmonics; ++k) r += amplitude[k] * std::cos(float(k + 2) * t + phase[k]);
        o.points.push_back({r * std::cos(t), r * std::sin(t)});
    }
    o.ends.push_back(uint32_t(o.points.size()));
    const int droplets = int(rng.range(2.0f, 5.99f));
    constexpr int kDropletPoints = 14;
    for (int d = 0; d < droplets; ++d) {
        float angle = rng.range(0.0f, 2.0f * math::kPi);
        float distance = rng.range(1.15f, 1.5f);
        float radius = rng.range(0.07f, 0.2f);
        Vec2 c{distance * std::cos(angle), distance * std::sin(angle)};
        for (int i = 0; i < kDropletPoints; ++i) {
            float t = 2.0f * math::kPi * float(i) / float(kDropletPoints);
            o.points.push_back({c.x + radius * std::cos(t), c.y + radius * std::sin(t)});
        }
        o.ends.push_back(uint32_t(o.points.size()));
    }
    const Box all = boxOf(o.points.data(), o.points.data() + o.points.size());
    const Vec2 mid = (all.lo + all.hi) * 0.5f;
    const Vec2 extent = all.hi - all.lo;
    // The axes are stretched separately, so body and droplets together reach all four sides of the
    // unit box.
    for (Vec2& p : o.points) p = {(p.x - mid.x) / extent.x, (p.y - mid.y) / extent.y};
    uint32_t begin = 0;
    for (uint32_t end : o.ends) {
        const Box loop = boxOf(o.points.data() + begin, o.points.data() + end);
        o.radii.push_back(0.5f * std::max(loop.hi.x - loop.lo.x, loop.hi.y - loop.lo.y));
        begin = end;
    }
    return o;
}

}  // namespace engine
