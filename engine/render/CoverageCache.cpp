/*
 * Decides whether a drawable's recorded runs still fit its present geometry. hold() compares
 * against the held geometry and, on a mismatch, takes the new one and drops the runs; record()
 * then supplies runs for whatever hold() last took.
 */
#include "engine/render/CoverageCache.h"

#include <cmath>
#include <cstdlib>

namespace engine {
namespace {

bool sameLinearPart(const Affine2& m, const Affine2& n) { return m.a == n.a && m.b == n.b && m.c == n.c && m.d == n.d; }

}  // namespace

bool CoverageCache::wholePixels(float delta, int& pixels) {
    // The float sums of a mapping carry errors of this order.
    constexpr float kTolerance = 1e-3f;
    // Must precede the cast, since converting NaN or a huge float to int is undefined. Past it,
    // 3.0004 passes as 3 pixels and 3.4 is refused.
    if (!(std::fabs(delta) < 32768.0f)) return false;
    const float rounded = std::round(delta);
    pixels = int(rounded);
    return std::fabs(delta - rounded) < kTolerance;
}

bool CoverageCache::hold(const Shape& shape, Vec2 size, const Affine2& toPixels, int frameWidth, int frameHeight) {
    if (held_ && frameWidth == frameWidth_ && frameHeight == frameHeight_ && size == size_ &&
        sameLinearPart(toPixels, toPixels_) && shape == shape_) {
        if (toPixels.tx == toPixels_.tx && toPixels.ty == toPixels_.ty) {
            shiftX_ = shiftY_ = 0;
            return true;
        }
        // toPixels_ stays that of the recording, so each shift is measured from there and rounding
        // errors do not add up over frames.
        if (shiftedByWholePixels(toPixels)) return true;
    }
    shape_ = shape;
    size_ = size;
    toPixels_ = toPixels;
    frameWidth_ = frameWidth;
    frameHeight_ = frameHeight;
    held_ = true;
    recorded_ = false;
    shiftX_ = shiftY_ = 0;
    runs_.clear();
    return false;
}

bool CoverageCache::shiftedByWholePixels(const Affine2& toPixels) {
    int dx = 0, dy = 0;
    if (!recorded_ || !wholePixels(toPixels.tx - toPixels_.tx, dx) || !wholePixels(toPixels.ty - toPixels_.ty, dy))
        return false;
    // Runs cut at the edge of the recorded area lack what a move of more
    // than the margin would bring into the frame.
    const bool whole = outline_.x0 >= 0 && outline_.y0 >= 0 && outline_.x1 <= frameWidth_ + 2 * margin_ &&
                       outline_.y1 <= frameHeight_ + 2 * margin_;
    // With a margin of 8, a cut recording may move 8 pixels but not 9; an outline wholly inside
    // the recorded area may move any whole distance.
    if (!whole && (std::abs(dx) > margin_ || std::abs(dy) > margin_)) return false;
    shiftX_ = dx;
    shiftY_ = dy;
    return true;
}

void CoverageCache::record(const std::vector<Run>& runs, bool coversFrame, const Bounds& outline, int margin) {
    runs_.assign(runs.begin(), runs.end());
    coversFrame_ = coversFrame;
    outline_ = outline;
    margin_ = margin;
    recorded_ = true;
}

}  // namespace engine
