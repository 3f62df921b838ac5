#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"
#include "engine/render/Path.h"
#include "engine/render/Shape.h"

namespace engine {

// Turns shapes into outlines in pixels. Curves get as many segments as
// their size on screen needs (a fraction of a pixel off the true curve),
// so small shapes stay cheap and big ones stay round. Every outline runs
// counter-clockwise in local space, so overlapping parts of one drawable
// (a line's segments and joints) unite instead of cancelling.
class ShapeTessellator {
public:
    // The shape fitted into a box of size centred on the local origin.
    void append(const Shape& shape, Vec2 size, const Affine2& toPixels, Path& out);
    void appendCircle(Vec2 centre, float radius, const Affine2& toPixels, Path& out);
    // A band of the given width along the segment a-b.
    void appendSegment(Vec2 a, Vec2 b, float width, const Affine2& toPixels, Path& out);

private:
    struct Outline {
        std::vector<Vec2> points;  // in the unit box [-0.5, 0.5]^2
        std::vector<uint32_t> ends;
        // Half the larger side of each loop's bounding box, in the unit box.
        std::vector<float> radii;
    };

    void addArc(Vec2 centre, Vec2 radii, float fromRad, float toRad, float pixelRadius, Path& out) const;
    void appendRoundedRectangle(float halfW, float halfH, float radius, float pixelScale, Path& out) const;
    void appendCapsule(float halfW, float halfH, float pixelScale, Path& out) const;
    // Small blobs (a splat a few pixels wide) take every n-th point of the
    // outline, as many as a circle of each loop's size on screen needs.
    void appendBlob(int seed, Vec2 size, float pixelScale, Path& out);
    const Outline& blob(int seed);

    std::unordered_map<int, Outline> blobs_;
};

}  // namespace engine
