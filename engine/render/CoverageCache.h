#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/PoolAllocator.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"
#include "engine/render/Shape.h"

namespace engine {

// What one drawable's shape rasterised to, kept while the drawable stays
// still: scenery and splats lie still for most of their lives, and their
// outlines need not be tessellated and rasterised again every frame.
// A drawable owns one and draws through Painter::fillShape(..., cache).
// The runs are recorded on the second frame the geometry stays the same
// (so shapes that move every frame, like limbs, never pay for recording)
// and replayed from the third on; colour and masks are applied afresh on
// every replay, so they may change freely. The runs cover the frame and a
// margin around it, and geometry that only moved by whole pixels (a shaking
// camera moves still shapes so: the view lands on whole pixels) replays
// them moved, cut to the frame, as long as the move brings in nothing the
// recording lacks.
class CoverageCache {
public:
    // Runs of pixels of one coverage, as the rasteriser reports them.
    struct Run {
        uint16_t x, y, length, coverage;
    };

    // The pixels an outline may touch: [x0, x1) by [y0, y1).
    struct Bounds {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    // True when the geometry is the one last held, or its recorded runs
    // moved by whole pixels (shiftX, shiftY); otherwise holds it from now
    // on and forgets the runs.
    bool hold(const Shape& shape, Vec2 size, const Affine2& toPixels, int frameWidth, int frameHeight);
    bool recorded() const { return recorded_; }
    const PoolVector<Run>& runs() const { return runs_; }
    // Where the runs land in the frame: moved by the shift, less the margin
    // (run coordinates start that far left of and above the frame).
    int shiftX() const { return shiftX_; }
    int shiftY() const { return shiftY_; }
    int margin() const { return margin_; }
    // Whether the held shape covers every pixel of the frame.
    bool coversFrame() const { return coversFrame_; }

    // Whether a move is whole pixels (give or take the rounding of a
    // mapping's float sums), and how many.
    static bool wholePixels(float delta, int& pixels);

    // Keeps the runs of the held geometry (recorded by the painter into a
    // scratch list) over the frame and `margin` pixels around it, and the
    // pixels its outline may touch, both in run coordinates.
    void record(const std::vector<Run>& runs, bool coversFrame, const Bounds& outline, int margin);

private:
    Shape shape_;
    Vec2 size_;
    Affine2 toPixels_;
    int frameWidth_ = 0;
    int frameHeight_ = 0;
    bool held_ = false;
    bool recorded_ = false;
    bool coversFrame_ = false;
    Bounds outline_;
    int margin_ = 0;
    int shiftX_ = 0;
    int shiftY_ = 0;
    // Drawables come and go (shots, splats): their runs reuse pooled blocks.
    PoolVector<Run> runs_;

    bool shiftedByWholePixels(const Affine2& toPixels);
};

}  // namespace engine
