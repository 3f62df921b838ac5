/*
 * Paints outlines, images and text into the target frame. Outlines become runs of coverage, fresh
 * from the rasteriser or replayed from a CoverageCache, and blendRuns mixes them into the frame,
 * through the sprite mask when asked. A clear given to deferClear waits until something visible is
 * painted, and is dropped when that paint is known to hide the whole frame. The mask is rasterised
 * when a masked fill first needs it and reused while its outlines stay put or move together by
 * whole pixels. Paths and buffers are members, reused from call to call.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/render/Blend.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

// The pixels the outlines may touch; past the frame on every side when a
// point is not finite.
CoverageCache::Bounds pixelBounds(const Path& path) {
    Vec2 lo, hi;
    if (path.points().empty()) return {};
    if (!path.bounds(lo, hi)) return {-1, -1, INT_MAX, INT_MAX};
    // Converting a float beyond int's range is undefined, so coordinates are held within a billion
    // either way first.
    const auto whole = [](float v) { return int(std::clamp(v, -1e9f, 1e9f)); };
    return {whole(std::floor(lo.x)), whole(std::floor(lo.y)), whole(std::ceil(hi.x)), whole(std::ceil(hi.y))};
}

}  // namespace
namespace {

// Opacity on a scale of 0 to 256, so that opaque is a power of two and survives the multiply and
// shift by 8 unchanged. 0.5 gives 128; NaN gives 0.
uint32_t alphaOf(const Color& color) {
    if (!(color.a > 0.0f)) return 0;
    return color.a >= 1.0f ? 256u : uint32_t(color.a * 256.0f + 0.5f);
}

// The translation itself is not looked at. The scale may be off by less than a thousandth, which
// is under a tenth of a pixel across a glyph 100 pixels wide.
bool isUnitTranslation(const Affine2& m) {
    return std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f && std::fabs(m.a - 1.0f) < 1e-3f &&
           std::fabs(m.d - 1.0f) < 1e-3f;
}

}  // namespace

void Painter::fill(const Path& path, const Color& color, MaskInteraction mask) {
    const uint32_t alpha = visibleAlpha(color, mask);
    if (!alpha) return;
    // The pending clear can be skipped only if no old pixel shows through: the colour is opaque,
    // no mask applies and the outline covers the frame. This has to follow visibleAlpha, which may
    // have changed mask to None.
    settleClearUnless(alpha >= 256 && mask == MaskInteraction::None && coversFrame(path));
    blendRuns([&](auto& sink) { rasterizer_.fill(path, target_.width(), target_.height(), sink); }, color, alpha, mask);
}

// With an empty mask, an inside-only fill has nowhere to show and an outside-only one shows
// everywhere. The second case rewrites the caller's mask to None, so it takes the cheaper unmasked
// route.
uint32_t Painter::visibleAlpha(const Color& color, MaskInteraction& mask) const {
    if (maskEmpty() && mask == MaskInteraction::VisibleInsideMask) return 0;
    if (maskEmpty()) mask = MaskInteraction::None;
    return alphaOf(color);
}

// forEachRun receives a sink and calls it with x, y, length and coverage for each run. The sink
// indexes the frame unchecked, so runs must be clipped beforehand. Coverage is on the same scale
// as alpha: alpha 128 at coverage 128 blends with 64.
template <class Runs>
void Painter::blendRuns(Runs&& forEachRun, const Color& color, uint32_t alpha, MaskInteraction mask) {
    const uint32_t src = Framebuffer::pack(graded(color));
    if (mask == MaskInteraction::None) {
        auto sink = [&](int x, int y, int length, int coverage) {
            blend::run(target_.row(y) + x, length, src, (alpha * uint32_t(coverage)) >> 8);
        };
        forEachRun(sink);
        return;
    }
    const bool inside = mask == MaskInteraction::VisibleInsideMask;
    // Fetched before the runs start, because this may rasterise the mask with the same rasterizer_
    // that forEachRun is about to use.
    const uint8_t* maskPixels = this->maskPixels();
    const size_t stride = maskStride();
    auto sink = [&](int x, int y, int length, int coverage) {
        const uint32_t a = (alpha * uint32_t(coverage)) >> 8;
        uint32_t* p = target_.row(y) + x;
        const uint8_t* m = maskPixels + size_t(y) * stride + size_t(x);
        for (int i = 0; i < length; ++i) {
            // Outside reads the mask inverted: a mask byte of 255 hides the pixel, and one of 55
            // leaves 200.
            const uint32_t visible = inside ? m[i] : 255u - m[i];
            if (visible) p[i] = blend::over(p[i], src, blend::scale(a, visible));
        }
    };
    forEachRun(sink);
}

// The frame is inside the outline when its four corners lie on the inner
// side of every edge (half-planes are convex), so every pixel of it has
// full coverage: the rasteriser sums whole rows of area there.
bool Painter::coversFrame(const Path& path) const {
    // A second outline might cut a hole, so it is answered with false. A needless false costs one
    // clear, while a wrong true would leave old pixels showing.
    if (path.ends().size() != 1) return false;
    const float w = float(target_.width()), h = float(target_.height());
    const Vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const std::vector<Vec2>& points = path.points();
    const size_t n = path.ends()[0];
    int side = 0;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = points[i], edge = points[i + 1 < n ? i + 1 : 0] - a;
        // A repeated point makes an edge without direction, whose zero cross products would
        // otherwise fail the test below.
        if (edge.x == 0.0f && edge.y == 0.0f) continue;
        for (Vec2 corner : corners) {
            const float cross = edge.x * (corner.y - a.y) - edge.y * (corner.x - a.x);
            const int s = cross > 0.0f ? 1 : cross < 0.0f ? -1 : 0;
            // The first sign found sets the side, so either winding works. A corner right on an
            // edge's line fails: a rectangle of exactly the frame's size gives false, one a pixel
            // larger all round gives true.
            if (s == 0 || (side != 0 && s != side)) return false;
            side = s;
        }
    }
    // Still 0 when the outline had no edge of any length, which covers nothing.
    return side != 0;
}

// With true the clear is forgotten unpainted, so the caller must go on to write the whole frame.
void Painter::settleClearUnless(bool coveredAnyway) {
    if (!coveredAnyway) settleClear();
    clearPending_ = false;
}

// Until the clear is settled the target still holds its old pixels. Calling again before that just
// replaces the colour.
void Painter::deferClear(const Color& color) {
    clearPending_ = true;
    clearColor_ = color;
}

void Painter::settleClear() {
    if (!clearPending_) return;
    clearPending_ = false;
    target_.clear(clearColor_);
}

void Painter::fillShape(const Shape& shape, Vec2 size, const Affine2& toPixels, const Color& color,
                        MaskInteraction mask) {
    // path_ is shared scratch, so each shape overwrites the outline before it.
    path_.clear();
    tessellator_.append(shape, size, toPixels, path_);
    fill(path_, color, mask);
}

void Painter::fillShape(const Shape& shape, Vec2 size, const Affine2& toPixels, const Color& color,
                        MaskInteraction mask, CoverageCache& cache) {
    // When the cache will not hold the shape it is filled directly. Otherwise a recorded shape is
    // replayed without being tessellated, and an unrecorded one is tessellated and recorded as it
    // is painted. An invisible shape returns before any recording.
    if (!cache.hold(shape, size, toPixels, target_.width(), target_.height())) {
        fillShape(shape, size, toPixels, color, mask);
        return;
    }
    const uint32_t alpha = visibleAlpha(color, mask);
    if (!alpha) return;
    if (cache.recorded()) {
        replayCoverage(cache, color, alpha, mask);
        return;
    }
    path_.clear();
    tessellator_.append(shape, size, toPixels, path_);
    recordCoverage(cache, color, alpha, mask);
}

void Painter::replayCoverage(const CoverageCache& cache, const Color& color, uint32_t alpha, MaskInteraction mask) {
    const bool still = cache.shiftX() == 0 && cache.shiftY() == 0;
    // The cache's coversFrame was worked out for the outline where it was recorded; once shifted,
    // it could leave a strip of the frame bare.
    settleClearUnless(alpha >= 256 && mask == MaskInteraction::None && still && cache.coversFrame());
    // Recorded runs include the margin, which is taken off here. With a margin of 16 and a shift
    // of 3, a run recorded at x = 20 lands at 20 + 3 - 16 = 7.
    const int dx = cache.shiftX() - cache.margin(), dy = cache.shiftY() - cache.margin();
    blendRuns([&](auto& sink) {
        for (const CoverageCache::Run& r : cache.runs()) sinkInFrame(r.x + dx, r.y + dy, r.length, r.coverage, sink);
    }, color, alpha, mask);
}

void Painter::recordCoverage(CoverageCache& cache, const Color& color, uint32_t alpha, MaskInteraction mask) {
    // Asked before the outline is moved by the margin, while its points are still in frame pixels.
    const bool covers = coversFrame(path_);
    settleClearUnless(alpha >= 256 && mask == MaskInteraction::None && covers);
    const int m = kRecordMargin;
    // Moves the outline so that the margin left of and above the frame starts at 0, since runs are
    // stored with unsigned coordinates.
    path_.transform(Affine2{1, 0, 0, 1, float(m), float(m)});
    recording_.clear();
    // One pass both paints and records. The recording keeps the parts in the margin, so a later
    // shifted replay has them to bring into view, and it holds coverage alone, so colour and mask
    // may differ next time.
    blendRuns([&](auto& sink) {
        rasterizer_.fill(path_, target_.width() + 2 * m, target_.height() + 2 * m,
                         [&](int x, int y, int length, int coverage) {
                             recording_.push_back({uint16_t(x), uint16_t(y), uint16_t(length), uint16_t(coverage)});
                             sinkInFrame(x - m, y - m, length, coverage, sink);
                         });
    }, color, alpha, mask);
    // path_ is still moved by the margin here, so these bounds are in the same coordinates as the
    // runs.
    cache.record(recording_, covers, pixelBounds(path_), m);
}

void Painter::drawImage(const Framebuffer& image, Vec2 topLeft, Vec2 size, const Color& tint) {
    const uint32_t alpha = alphaOf(tint);
    // The negated comparisons also turn away NaN sizes, and a size of at least 1 keeps the
    // divisions below in order.
    if (!alpha || !(size.x >= 1.0f) || !(size.y >= 1.0f) || image.pixelCount() == 0) return;
    settleClear();
    const int x0 = std::max(0, int(std::floor(topLeft.x))), y0 = std::max(0, int(std::floor(topLeft.y)));
    const int x1 = std::min(target_.width(), int(std::ceil(topLeft.x + size.x)));
    const int y1 = std::min(target_.height(), int(std::ceil(topLeft.y + size.y)));
    const float sx = float(image.width()) / size.x, sy = float(image.height()) / size.y;
    // White must map to 256 for an untinted image to stay exact: 200 * 256 >> 8 is 200, where 255
    // would give 199.
    const auto channel = [](float v) { return uint32_t(std::clamp(v, 0.0f, 1.0f) * 256.0f + 0.5f); };
    const uint32_t tr = channel(tint.r), tg = channel(tint.g), tb = channel(tint.b);
    const auto tinted = [&](uint32_t word) {
        const uint32_t r = (((word >> 16) & 0xFFu) * tr) >> 8, g = (((word >> 8) & 0xFFu) * tg) >> 8;
        const uint32_t b = ((word & 0xFFu) * tb) >> 8;
        return 0xFF000000u | (r << 16) | (g << 8) | b;
    };
    for (int y = y0; y < y1; ++y) {
        // Takes the nearest image row at the pixel's centre: an image 100 high drawn 50 high has
        // sy = 2, so its first row reads int(0.5 * 2) = 1. The clamp covers edge pixels that a
        // fractional position puts just outside the image.
        const int iy = std::clamp(int((float(y) + 0.5f - topLeft.y) * sy), 0, image.height() - 1);
        const uint32_t* src = image.row(iy);
        uint32_t* dst = target_.row(y);
        for (int x = x0; x < x1; ++x) {
            const int ix = std::clamp(int((float(x) + 0.5f - topLeft.x) * sx), 0, image.width() - 1);
            dst[x] = blend::over(dst[x], tinted(src[ix]), alpha);
        }
    }
}

// Makes room for the frame and its margins ahead of drawing. The mask buffer only grows here; its
// contents are set by rasterizeMask.
void Painter::reserveForTarget() {
    rasterizer_.reserve(target_.width() + 2 * kRecordMargin, target_.height() + 2 * kRecordMargin);
    const size_t area = size_t(maskStride()) * size_t(target_.height() + 2 * kRecordMargin);
    if (mask_.size() < area) mask_.resize(area);
}

void Painter::fillFrame(const Color& color) {
    const uint32_t alpha = alphaOf(color);
    if (!alpha) return;
    settleClearUnless(alpha >= 256);
    const uint32_t src = Framebuffer::pack(graded(color));
    for (int y = 0; y < target_.height(); ++y) blend::run(target_.row(y), target_.width(), src, alpha);
}

// Just the count is reset. The old paths stay as storage for addMask, and the rasterised mask
// stays so that the next set of outlines can be matched against it.
void Painter::clearMask() {
    maskCount_ = 0;
    maskChecked_ = false;
}

void Painter::addMask(const Path& path) {
    if (maskCount_ == maskPaths_.size()) maskPaths_.emplace_back();
    maskPaths_[maskCount_++] = path;
    maskChecked_ = false;
}

const uint8_t* Painter::maskPixels() {
    if (!maskChecked_) {
        const bool same = rasterizedCount_ == maskCount_ && rasterizedWidth_ == target_.width() &&
                          rasterizedHeight_ == target_.height();
        // The count has to match before the outlines are compared, because the comparison indexes
        // both lists up to maskCount_.
        if (!same || !masksMovedByWholePixels()) rasterizeMask();
        maskChecked_ = true;
    }
    // The frame's first pixel, where the outlines have moved to.
    const int m = kRecordMargin;
    // If the outlines moved right by 3, frame pixel x needs what was rasterised at x - 3, so
    // reading starts 3 columns earlier. Shifts within the margin keep the start from falling
    // before the buffer.
    return mask_.data() + size_t(m - maskShiftY_) * maskStride() + size_t(m - maskShiftX_);
}

// The outlines are those rasterised, moved by one whole-pixel step no
// larger than the margin (a shaking camera): the mask is read moved.
bool Painter::masksMovedByWholePixels() {
    int dx = 0, dy = 0;
    bool first = true;
    for (size_t i = 0; i < maskCount_; ++i) {
        const Path& now = maskPaths_[i];
        const Path& then = rasterizedPaths_[i];
        if (now.ends() != then.ends() || now.points().size() != then.points().size()) return false;
        for (size_t k = 0; k < now.points().size(); ++k) {
            const Vec2 d = now.points()[k] - then.points()[k];
            int stepX = 0, stepY = 0;
            if (!CoverageCache::wholePixels(d.x, stepX) || !CoverageCache::wholePixels(d.y, stepY)) return false;
            // The first point sets the step, and all later points of all outlines must share it.
            if (first) {
                dx = stepX;
                dy = stepY;
                if (std::abs(dx) > kRecordMargin || std::abs(dy) > kRecordMargin) return false;
                first = false;
            }
            if (stepX != dx || stepY != dy) return false;
        }
    }
    // The shift is measured from the outlines as rasterised, not from the last frame, so steps do
    // not add up: a move to 3 and then to 5 reads at 5.
    maskShiftX_ = dx;
    maskShiftY_ = dy;
    return true;
}

// Each outline on its own, combined by the larger coverage, over the frame
// and the margin around it.
void Painter::rasterizeMask() {
    const int m = kRecordMargin;
    const int width = target_.width() + 2 * m, height = target_.height() + 2 * m;
    const size_t stride = maskStride();
    mask_.assign(stride * size_t(height), 0);
    for (size_t i = 0; i < maskCount_; ++i) {
        // Works on a copy, so that maskPaths_ stays in frame pixels for later comparison.
        maskScratch_ = maskPaths_[i];
        maskScratch_.transform(Affine2{1, 0, 0, 1, float(m), float(m)});
        rasterizer_.fill(maskScratch_, width, height, [&](int x, int y, int length, int coverage) {
            // Full coverage of 256 would wrap to 0 in a byte, hence the cap.
            const uint8_t value = uint8_t(std::min(255, coverage));
            uint8_t* row = mask_.data() + size_t(y) * stride + size_t(x);
            for (int j = 0; j < length; ++j) row[j] = std::max(row[j], value);
        });
    }
    // This list does not shrink; rasterizedCount_ tells how many of its entries belong to the
    // present mask.
    if (rasterizedPaths_.size() < maskCount_) rasterizedPaths_.resize(maskCount_);
    std::copy(maskPaths_.begin(), maskPaths_.begin() + ptrdiff_t(maskCount_), rasterizedPaths_.begin());
    rasterizedCount_ = maskCount_;
    rasterizedWidth_ = target_.width();
    rasterizedHeight_ = target_.height();
    maskShiftX_ = maskShiftY_ = 0;
}

void Painter::drawText(const TextLayout& layout, const Affine2& layoutToPixels, const Color& color) {
    const uint32_t alpha = alphaOf(color);
    if (!alpha) return;
    settleClear();
    const uint32_t src = Framebuffer::pack(graded(color));
    const bool crisp = isUnitTranslation(layoutToPixels);
    for (const TextLayout::Placed& placed : layout.glyphs()) {
        // The index refers to the cache's present glyphs, so the layout must have been built for
        // its current generation().
        const Glyph& g = glyphs_.glyph(placed.glyph);
        if (!g.width) continue;
        const Vec2 origin = placed.pen + Vec2{float(g.left), float(g.top)};
        const uint8_t* bitmap = glyphs_.bitmap(g);
        if (crisp) {
            const Vec2 at = layoutToPixels.apply(origin);
            // A clamp lets NaN through, and converting NaN to int is undefined.
            if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
            // Far off-frame positions are clamped before they become ints.
            const float x = std::clamp(std::round(at.x), -1e6f, 1e6f), y = std::clamp(std::round(at.y), -1e6f, 1e6f);
            blitGlyph(bitmap, g.width, g.height, int(x), int(y), src, alpha);
        } else {
            // The added translation puts the bitmap's own corner at origin, so sampleGlyph can
            // work in bitmap pixels.
            sampleGlyph(bitmap, g.width, g.height, layoutToPixels * Affine2{1, 0, 0, 1, origin.x, origin.y}, src,
                        alpha);
        }
    }
}

void Painter::blitGlyph(const uint8_t* bitmap, int width, int height, int x, int y, uint32_t src, uint32_t alpha) {
    if (x >= target_.width() || y >= target_.height() || x + width <= 0 || y + height <= 0) return;
    // The part of the bitmap inside the frame: at x = -3, a glyph 10 wide is drawn from column 3
    // on.
    const int x0 = std::max(0, -x), x1 = std::min(width, target_.width() - x);
    const int y0 = std::max(0, -y), y1 = std::min(height, target_.height() - y);
    for (int row = y0; row < y1; ++row) {
        const uint8_t* cov = bitmap + size_t(row) * GlyphCache::bitmapStride();
        uint32_t* p = target_.row(y + row) + x;
        for (int col = x0; col < x1; ++col) {
            if (cov[col]) p[col] = blend::over(p[col], src, blend::scale(alpha, cov[col]));
        }
    }
}

// Scaled or turned text: each covered pixel samples the bitmap bilinearly.
void Painter::sampleGlyph(const uint8_t* bitmap, int width, int height, const Affine2& toPixels, uint32_t src,
                          uint32_t alpha) {
    const Vec2 corners[4] = {toPixels.apply({0, 0}), toPixels.apply({float(width), 0}),
                             toPixels.apply({float(width), float(height)}), toPixels.apply({0, float(height)})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) return;
    // Clamped to the frame while still a float, so a huge box converts to int within range and the
    // loops stay inside the target.
    const int px0 = int(std::clamp(std::floor(lo.x), 0.0f, float(target_.width())));
    const int px1 = int(std::clamp(std::ceil(hi.x), 0.0f, float(target_.width())));
    const int py0 = int(std::clamp(std::floor(lo.y), 0.0f, float(target_.height())));
    const int py1 = int(std::clamp(std::ceil(hi.y), 0.0f, float(target_.height())));
    const Affine2 inverse = toPixels.inverse();
    const auto at = [&](int x, int y) -> float {
        // Outside the bitmap counts as empty, which fades the glyph's edges and keeps its
        // neighbours in the atlas page from being read.
        if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
        return float(bitmap[size_t(y) * GlyphCache::bitmapStride() + size_t(x)]);
    };
    for (int py = py0; py < py1; ++py) {
        uint32_t* row = target_.row(py);
        for (int px = px0; px < px1; ++px) {
            // Bitmap values sit at pixel centres, so half a pixel comes off after mapping back: a
            // centre that maps to 3.5 becomes 3.0 and reads column 3 alone.
            const Vec2 q = inverse.apply({float(px) + 0.5f, float(py) + 0.5f}) - Vec2{0.5f, 0.5f};
            const float fx = std::floor(q.x), fy = std::floor(q.y);
            const int ix = int(fx), iy = int(fy);
            // -1 is let through because column or row 0 still contributes there as the further
            // neighbour.
            if (ix < -1 || iy < -1 || ix >= width || iy >= height) continue;
            const float tx = q.x - fx, ty = q.y - fy;
            const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
            const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
            // Blends the two rows by ty: top 100 and bottom 200 at ty = 0.25 give 125.
            const uint32_t value = uint32_t(top + (bottom - top) * ty + 0.5f);
            if (value) row[px] = blend::over(row[px], src, blend::scale(alpha, std::min(value, 255u)));
        }
    }
}

}  // namespace engine
