#pragma once
#include <cstddef>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Path.h"

namespace engine {

// Fills paths with exact-area anti-aliasing: a pixel's coverage is the part
// of its square inside the outline. Edges add signed area to a buffer over
// the path's bounding box and one sweep per row turns it into coverage.
// Outlines of one winding that overlap count once (the sum is clamped), so
// a drawable made of several outlines needs no union step.
class Rasterizer {
public:
    // Calls sink(x, y, length, coverage) for every run of pixels of equal
    // coverage (1..256) inside [0, width) x [0, height). Interior runs come
    // whole, so a sink can fill them with one write.
    template <class Sink>
    void fill(const Path& path, int width, int height, Sink&& sink);

private:
    // Four cells no edge touched (they hold +0.0: sums of edge
    // contributions that cancel round to +0.0, never -0.0).
    static bool untouched4(const float* cells) {
        uint64_t bits[2];
        std::memcpy(bits, cells, sizeof bits);
        return (bits[0] | bits[1]) == 0;
    }
    bool accumulate(const Path& path, int width, int height);
    void addClippedLine(Vec2 a, Vec2 b);
    void addLine(Vec2 a, Vec2 b);

    // Zero between fills: the sweep clears what it reads.
    std::vector<float> area_;
    int x0_ = 0, y0_ = 0, w_ = 0, h_ = 0;
    size_t stride_ = 0;
};

template <class Sink>
void Rasterizer::fill(const Path& path, int width, int height, Sink&& sink) {
    if (!accumulate(path, width, height)) return;
    for (int row = 0; row < h_; ++row) {
        float* a = area_.data() + size_t(row) * stride_;
        float sum = 0.0f;
        int x = 0;
        while (x < w_) {
            sum += a[x];
            a[x] = 0.0f;
            int end = x + 1;
            while (end + 4 <= w_ && untouched4(a + end)) end += 4;
            while (end < w_ && a[end] == 0.0f) ++end;
            const int coverage = std::min(256, int(std::fabs(sum) * 256.0f + 0.5f));
            if (coverage > 0) sink(x0_ + x, y0_ + row, end - x, coverage);
            x = end;
        }
        a[w_] = 0.0f;
        a[w_ + 1] = 0.0f;
    }
}

}  // namespace engine
