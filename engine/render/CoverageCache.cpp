#include "engine/render/CoverageCache.h"

namespace engine {
namespace {

bool sameMapping(const Affine2& m, const Affine2& n) {
    return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d && m.tx == n.tx && m.ty == n.ty;
}

}  // namespace

bool CoverageCache::hold(const Shape& shape, Vec2 size, const Affine2& toPixels, int frameWidth, int frameHeight) {
    if (held_ && frameWidth == frameWidth_ && frameHeight == frameHeight_ && size == size_ &&
        sameMapping(toPixels, toPixels_) && shape == shape_)
        return true;
    shape_ = shape;
    size_ = size;
    toPixels_ = toPixels;
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
    held_ = true;
    recorded_ = false;
    runs_.clear();
    return false;
}

void CoverageCache::record(const std::vector<Run>& runs, bool coversFrame) {
    runs_.assign(runs.begin(), runs.end());
    coversFrame_ = coversFrame;
    recorded_ = true;
}

}  // namespace engine
