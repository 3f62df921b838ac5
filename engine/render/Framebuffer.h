#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// The pixels of one frame: opaque 0xFFRRGGBB words, rows top to bottom
// (the layout of SDL's ARGB8888 textures, so a window uploads it as is).
class Framebuffer {
public:
    Framebuffer() = default;
    Framebuffer(int width, int height) { resize(width, height); }

    static constexpr int kMaxSide = 16384;
    // Sizes are clamped to 1..kMaxSide.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t* row(int y) { return pixels_.data() + size_t(y) * size_t(width_); }
    const uint32_t* row(int y) const { return pixels_.data() + size_t(y) * size_t(width_); }
    uint32_t* data() { return pixels_.data(); }
    const uint32_t* data() const { return pixels_.data(); }
    size_t pixelCount() const { return pixels_.size(); }

    void clear(const Color& color);
    // The colour at a pixel (black outside the frame).
    Color pixel(int x, int y) const;

    // Colour to pixel word (alpha dropped, channels clamped).
    static uint32_t pack(const Color& color);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace engine
