#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Transform.h"
#include "engine/render/ColorGrade.h"
#include "engine/render/CoverageCache.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/MaskInteraction.h"
#include "engine/render/Path.h"
#include "engine/render/PathClipper.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/ShapeTessellator.h"

namespace engine {

class GlyphCache;
class TextLayout;

// The drawing API of world renderers and the UI: fills outlines, shapes
// and text into the frame, honouring the sprite masks. It owns the scratch
// buffers, so a warm frame allocates nothing.
class Painter {
public:
    Painter(Framebuffer& target, GlyphCache& glyphs) : target_(target), glyphs_(glyphs) {}

    // Makes room for drawing over the whole target now (at start-up and on
    // a resize), so no frame grows the scratch buffers.
    void reserveForTarget();

    // The frame, with any deferred clear applied.
    Framebuffer& target() {
        settleClear();
        return target_;
    }

    // Clears the frame to the colour before the first drawing that does
    // not cover all of it; an opaque fill over the whole frame (a sky)
    // makes the clear unneeded. Whoever reads or writes the frame other
    // than through the painter calls settleClear() first.
    void deferClear(const Color& color);
    void settleClear();
    GlyphCache& glyphs() { return glyphs_; }
    ShapeTessellator& tessellator() { return tessellator_; }
    PathClipper& clipper() { return clipper_; }
    // Scratch outlines for the drawable being drawn; callers clear them.
    Path& path() { return path_; }
    Path& spare() { return spare_; }

    void fill(const Path& path, const Color& color, MaskInteraction mask = MaskInteraction::None);
    // The shape in a box of size on the local origin, mapped by toPixels.
    void fillShape(const Shape& shape, Vec2 size, const Affine2& toPixels, const Color& color,
                   MaskInteraction mask = MaskInteraction::None);
    // The same for a drawable that keeps what its shape rasterised to while
    // it stays still (see CoverageCache).
    void fillShape(const Shape& shape, Vec2 size, const Affine2& toPixels, const Color& color, MaskInteraction mask,
                   CoverageCache& cache);

    // The whole frame under one colour (a screen flash overlay).
    void fillFrame(const Color& color);

    // A picture stretched over the pixel box at topLeft of size (nearest
    // pixel), multiplied by tint; the tint's alpha blends it.
    void drawImage(const Framebuffer& image, Vec2 topLeft, Vec2 size, const Color& tint);

    // Sprite masks, per camera: start empty, then add each mask's outline.
    // The mask is rasterised when a drawing first needs it, and only when
    // its outlines differ from those it was last rasterised from.
    void clearMask();
    void addMask(const Path& path);

    // The laid-out glyphs mapped from layout pixels to the frame.
    void drawText(const TextLayout& layout, const Affine2& layoutToPixels, const Color& color);

    // Grades every colour drawn from now on (null: none). The world is
    // drawn graded while a post-processing volume is active.
    void setColorGrade(const ColorGrade* grade) { grade_ = grade; }
    Color graded(const Color& color) const { return grade_ ? grade_->apply(color) : color; }

private:
    // The alpha a fill shows with (0: nothing shows); a mask interaction
    // without masks becomes none.
    uint32_t visibleAlpha(const Color& color, MaskInteraction& mask) const;
    // Blends the runs of coverage forEachRun(sink) reports, in the colour.
    template <class Runs>
    void blendRuns(Runs&& forEachRun, const Color& color, uint32_t alpha, MaskInteraction mask);
    // True when the outline leaves no pixel of the frame partly covered.
    bool coversFrame(const Path& path) const;
    void settleClearUnless(bool coveredAnyway);
    void replayCoverage(const CoverageCache& cache, const Color& color, uint32_t alpha, MaskInteraction mask);
    // Kept coverage covers the frame and this margin around it, so a still
    // shape across an edge replays under a camera shaken by up to as much.
    static constexpr int kRecordMargin = 64;
    // Passes the part of a run inside the frame on to sink.
    template <class Sink>
    void sinkInFrame(int x, int y, int length, int coverage, Sink& sink) const {
        if (y < 0 || y >= target_.height()) return;
        const int begin = std::max(x, 0), end = std::min(x + length, target_.width());
        if (end > begin) sink(begin, y, end - begin, coverage);
    }
    // Fills path_ and keeps its runs (over the frame and the margin) in the cache.
    void recordCoverage(CoverageCache& cache, const Color& color, uint32_t alpha, MaskInteraction mask);
    bool maskEmpty() const { return maskCount_ == 0; }
    // The mask of the outlines added, one coverage byte per pixel: the
    // frame's first pixel, rows maskStride() apart. It is rasterised over
    // the frame and the margin around it, so outlines moved by whole pixels
    // within the margin read it moved instead of rasterising it again.
    const uint8_t* maskPixels();
    size_t maskStride() const { return size_t(target_.width() + 2 * kRecordMargin); }
    bool masksMovedByWholePixels();
    void rasterizeMask();
    void blitGlyph(const uint8_t* bitmap, int width, int height, int x, int y, uint32_t src, uint32_t alpha);
    void sampleGlyph(const uint8_t* bitmap, int width, int height, const Affine2& toPixels, uint32_t src,
                     uint32_t alpha);

    Framebuffer& target_;
    GlyphCache& glyphs_;
    Rasterizer rasterizer_;
    ShapeTessellator tessellator_;
    PathClipper clipper_;
    Path path_;
    Path spare_;
    std::vector<CoverageCache::Run> recording_;
    std::vector<uint8_t> mask_;
    // The outlines added since clearMask, and those mask_ holds; the lists
    // only grow, so a warm frame reuses their storage.
    std::vector<Path> maskPaths_;
    size_t maskCount_ = 0;
    std::vector<Path> rasterizedPaths_;
    Path maskScratch_;  // an outline moved into the mask's area
    size_t rasterizedCount_ = 0;
    int rasterizedWidth_ = 0;
    int rasterizedHeight_ = 0;
    // How far the outlines lie from those rasterised, in pixels.
    int maskShiftX_ = 0;
    int maskShiftY_ = 0;
    // mask_ is known to match the outlines added (until one is added).
    bool maskChecked_ = false;
    bool clearPending_ = false;
    Color clearColor_;
    const ColorGrade* grade_ = nullptr;
};

}  // namespace engine
