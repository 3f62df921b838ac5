/*
 * Builds the signed-area buffer that sweepRow turns into coverage. accumulate clips the path's
 * bounds to the frame and sizes a grid for that box, addClippedLine forces each edge into the
 * box's width, and addLine spreads it over the cells of the rows it crosses. What an edge leaves
 * in a row adds up to its signed height there, so the running sum carries it to everything on its
 * right. A full sweep must follow each accumulate, since the next path needs zeroed buffers.
 */
#include "engine/render/Rasterizer.h"

namespace engine {

bool Rasterizer::accumulate(const Path& path, int width, int height) {
    Vec2 lo, hi;
    if (path.empty() || width <= 0 || height <= 0 || !path.bounds(lo, hi)) return false;
    const float x0 = std::clamp(std::floor(lo.x), 0.0f, float(width));
    const float x1 = std::clamp(std::ceil(hi.x), 0.0f, float(width));
    const float y0 = std::clamp(std::floor(lo.y), 0.0f, float(height));
    const float y1 = std::clamp(std::ceil(hi.y), 0.0f, float(height));
    if (x1 <= x0 || y1 <= y0) return false;
    x0_ = int(x0);
    y0_ = int(y0);
    w_ = int(x1) - x0_;
    h_ = int(y1) - y0_;
    // Two spare cells: an edge at x = w_ writes to cells w_ and w_ + 1.
    stride_ = size_t(w_) + 2;
    // One bit per 16 cells, 64 bits per word: a stride of 1282 has 80 as its last block and so
    // needs 2 words.
    wordsPerRow_ = ((stride_ >> kBlockShift) >> 6) + 1;
    growBuffers(stride_, wordsPerRow_, h_);
    const Vec2 origin{x0, y0};
    uint32_t begin = 0;
    for (uint32_t end : path.ends()) {
        for (uint32_t i = begin; i < end; ++i) {
            // The last point of an outline joins its first, so every outline is closed.
            const uint32_t j = i + 1 < end ? i + 1 : begin;
            addClippedLine(path.points()[i] - origin, path.points()[j] - origin);
        }
        begin = end;
    }
    return true;
}

void Rasterizer::reserve(int width, int height) {
    if (width <= 0 || height <= 0) return;
    const size_t stride = size_t(width) + 2;
    growBuffers(stride, ((stride >> kBlockShift) >> 6) + 1, height);
}

// Buffers only grow, and resize zeroes just the added cells; the old ones are zero already because
// each sweep clears them.
void Rasterizer::growBuffers(size_t stride, size_t wordsPerRow, int rows) {
    if (area_.size() < stride * size_t(rows)) area_.resize(stride * size_t(rows), 0.0f);
    if (touched_.size() < wordsPerRow * size_t(rows)) touched_.resize(wordsPerRow * size_t(rows), 0);
}

// Parts of an edge left of the box act as a vertical edge on its left
// side (they cover everything to their right); parts right of it touch
// no pixel and are pinned to the right side.
void Rasterizer::addClippedLine(Vec2 a, Vec2 b) {
    const float right = float(w_);
    if (a.x >= 0.0f && a.x <= right && b.x >= 0.0f && b.x <= right) {
        addLine(a, b);
        return;
    }
    float cuts[4] = {0.0f, 1.0f, 1.0f, 1.0f};
    int n = 1;
    // From x = -2 to 6 with right = 4 the cuts are 0.25 and 0.75, which gives three pieces.
    if ((a.x < 0.0f) != (b.x < 0.0f)) cuts[n++] = -a.x / (b.x - a.x);
    if ((a.x > right) != (b.x > right)) cuts[n++] = (right - a.x) / (b.x - a.x);
    // An edge running leftward meets the right side first, so its cuts come out in reverse.
    if (n == 3 && cuts[1] > cuts[2]) std::swap(cuts[1], cuts[2]);
    cuts[n++] = 1.0f;
    for (int i = 0; i + 1 < n; ++i) {
        Vec2 p = Vec2::lerp(a, b, cuts[i]);
        Vec2 q = Vec2::lerp(a, b, cuts[i + 1]);
        p.x = std::clamp(p.x, 0.0f, right);
        q.x = std::clamp(q.x, 0.0f, right);
        addLine(p, q);
    }
}

void Rasterizer::addLine(Vec2 a, Vec2 b) {
    if (a.y == b.y) return;
    // Downward edges add area and upward ones subtract it, so opposite sides of an outline cancel
    // beyond it.
    float dir = 1.0f;
    if (a.y > b.y) {
        std::swap(a, b);
        dir = -1.0f;
    }
    const float dxdy = (b.x - a.x) / (b.y - a.y);
    const float right = float(w_);
    const int rowBegin = int(std::clamp(std::floor(a.y), 0.0f, float(h_)));
    const int rowEnd = int(std::clamp(std::ceil(b.y), 0.0f, float(h_)));
    for (int y = rowBegin; y < rowEnd; ++y) {
        const float top = std::max(float(y), a.y);
        const float bottom = std::min(float(y + 1), b.y);
        const float dy = bottom - top;
        if (dy <= 0.0f) continue;
        const float xa = std::clamp(a.x + (top - a.y) * dxdy, 0.0f, right);
        const float xb = std::clamp(a.x + (bottom - a.y) * dxdy, 0.0f, right);
        const float d = dy * dir;
        float* row = area_.data() + size_t(y) * stride_;
        const float xl = std::min(xa, xb);
        const float xr = std::max(xa, xb);
        const int il = int(xl);
        if (xr <= float(il + 1)) {
            // Within one pixel column: split by the mean position.
            const float xm = 0.5f * (xa + xb) - float(il);
            // An edge at x = 2.25 through a whole row leaves 0.75 in cell 2 and 0.25 in cell 3:
            // the running sum is 0.75 there and 1 from then on.
            row[il] += d * (1.0f - xm);
            row[il + 1] += d * xm;
            touch(y, il, il + 1);
            continue;
        }
        // Across several columns: the coverage ramps linearly between them.
        const float s = 1.0f / (xr - xl);
        const float fl = xl - float(il);
        const int ir = int(std::ceil(xr));
        touch(y, il, ir);
        const float fr = xr - float(ir - 1);
        // From x = 0.5 to 2.5 over a full row, s is 0.5, first and last are 0.0625, and the cells
        // get 0.0625, 0.4375, 0.4375 and 0.0625, which add up to 1.
        const float first = 0.5f * s * (1.0f - fl) * (1.0f - fl);
        const float last = 0.5f * s * fr * fr;
        row[il] += d * first;
        if (ir == il + 2) {
            row[il + 1] += d * (1.0f - first - last);
        } else {
            const float second = s * (1.5f - fl);
            row[il + 1] += d * (second - first);
            for (int i = il + 2; i < ir - 1; ++i) row[i] += d * s;
            const float upToLast = second + float(ir - il - 3) * s;
            row[ir - 1] += d * (1.0f - upToLast - last);
        }
        row[ir] += d * last;
    }
}

}  // namespace engine
