#pragma once
#include <cstddef>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Path.h"

namespace engine {

// Fills paths with exact-area anti-aliasing: a pixel's coverage is the part
// of its square inside the outline. Edges add signed area to a buffer over
// the path's bounding box and one sweep per row turns it into coverage.
// Edges also mark the blocks of cells they touch, so the sweep visits only
// those and a large shape costs its outline, not its area.
// Outlines of one winding that overlap count once (the sum is clamped), so
// a drawable made of several outlines needs no union step.
class Rasterizer {
public:
    // Calls sink(x, y, length, coverage) for every run of pixels of equal
    // coverage (1..256) inside [0, width) x [0, height). Interior runs come
    // whole, so a sink can fill them with one write.
    template <class Sink>
    void fill(const Path& path, int width, int height, Sink&& sink);
    // Makes room for a shape over a whole frame of this size now, so the
    // first large one does not grow (and clear) the buffers mid-frame.
    void reserve(int width, int height);

private:
    // Cells per touched-block bit, as a shift.
    static constexpr int kBlockShift = 4;
    static constexpr int kBlockCells = 1 << kBlockShift;

    bool accumulate(const Path& path, int width, int height);
    void growBuffers(size_t stride, size_t wordsPerRow, int rows);
    void addClippedLine(Vec2 a, Vec2 b);
    void addLine(Vec2 a, Vec2 b);
    // Marks the blocks holding cells first..last of a row.
    void touch(int row, int first, int last) {
        uint64_t* bits = touched_.data() + size_t(row) * wordsPerRow_;
        for (int block = first >> kBlockShift, lastBlock = last >> kBlockShift; block <= lastBlock; ++block)
            bits[block >> 6] |= uint64_t(1) << (block & 63);
    }
    template <class Sink>
    void sweepRow(int row, Sink& sink);

    // Zero between fills: the sweep clears what it reads, and the marks.
    std::vector<float> area_;
    std::vector<uint64_t> touched_;
    int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
    size_t stride_ = 0;
    size_t wordsPerRow_ = 0;
};

template <class Sink>
void Rasterizer::fill(const Path& path, int width, int height, Sink&& sink) {
    if (!accumulate(path, width, height)) return;
    for (int row = 0; row < h_; ++row) sweepRow(row, sink);
}

// Cells that hold nothing (+0.0, or sums that cancelled out) change neither
// the running sum nor the coverage, so runs end only at cells that do.
template <class Sink>
void Rasterizer::sweepRow(int row, Sink& sink) {
    float* a = area_.data() + size_t(row) * stride_;
    uint64_t* bits = touched_.data() + size_t(row) * wordsPerRow_;
    float sum = 0.0f;
    int x = 0;
    const auto emit = [&](int end) {
        const int coverage = std::min(256, int(std::fabs(sum) * 256.0f + 0.5f));
        if (coverage > 0 && end > x) sink(x0_ + x, y0_ + row, end - x, coverage);
    };
    for (size_t word = 0; word < wordsPerRow_; ++word) {
        for (uint64_t set = bits[word]; set; set &= set - 1) {
            const int first = int((word << 6) + size_t(__builtin_ctzll(set))) << kBlockShift;
            const int last = std::min(first + kBlockCells, w_);
            for (int c = first; c < last; ++c) {
                if (a[c] == 0.0f) continue;
                emit(c);
                sum += a[c];
                a[c] = 0.0f;
                x = c;
            }
        }
        bits[word] = 0;
    }
    emit(w_);
    a[w_] = 0.0f;
    a[w_ + 1] = 0.0f;
}

}  // namespace engine
