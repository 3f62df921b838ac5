/*
 * Keeps a frame as packed opaque words: resize allocates them, pack turns a float colour into the
 * word that clear writes everywhere, and pixel turns a word back into floats.
 */
#include "engine/render/Framebuffer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Blend.h"

namespace engine {
namespace {

// The negated test sends NaN to 0 along with the negatives; 0.5 gives lround(127.5) = 128.
uint32_t channel(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return uint32_t(std::lround(v * 255.0f));
}

}  // namespace

void Framebuffer::resize(int width, int height) {
    width_ = std::clamp(width, 1, kMaxSide);
    height_ = std::clamp(height, 1, kMaxSide);
    pixels_.assign(size_t(width_) * size_t(height_), 0xFF000000u);
}

void Framebuffer::clear(const Color& color) { blend::fill(pixels_.data(), pixels_.size(), pack(color)); }

Color Framebuffer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::black();
    uint32_t p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
    return {float((p >> 16) & 0xFF) / 255.0f, float((p >> 8) & 0xFF) / 255.0f, float(p & 0xFF) / 255.0f, 1.0f};
}

uint32_t Framebuffer::pack(const Color& color) {
    return 0xFF000000u | (channel(color.r) << 16) | (channel(color.g) << 8) | channel(color.b);
}

}  // namespace engine
