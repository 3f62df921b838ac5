#include "engine/render/VignettePass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/Blend.h"

namespace engine {
namespace {

using U4 = uint32_t __attribute__((vector_size(16)));

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

void VignettePass::apply(Framebuffer& frame, float intensity, float smoothness, const Color& color) {
    intensity = std::clamp(finiteOr(intensity, 0.0f), 0.0f, 1.0f);
    smoothness = std::clamp(finiteOr(smoothness, 0.5f), 0.01f, 1.0f);
    if (intensity <= 0.0f) return;
    if (frame.width() != width_ || frame.height() != height_ || intensity != intensity_ || smoothness != smoothness_)
        build(frame.width(), frame.height(), intensity, smoothness);
    const uint32_t packed = Framebuffer::pack(color);
    for (int y = 0; y < height_; ++y) {
        uint32_t* row = frame.row(y);
        const uint8_t* amounts = amount_.data() + size_t(y) * size_t(width_);
        blendSpan(row, amounts, 0, clearBegin_[size_t(y)], packed);
        blendSpan(row, amounts, clearEnd_[size_t(y)], width_, packed);
    }
}

// Distance from the centre scaled so the corners are at 1 on any aspect
// ratio; the vignette grows in over the outer smoothness of it.
void VignettePass::build(int width, int height, float intensity, float smoothness) {
    width_ = width;
    height_ = height;
    intensity_ = intensity;
    smoothness_ = smoothness;
    amount_.resize(size_t(width) * size_t(height));
    clearBegin_.assign(size_t(height), width);
    clearEnd_.assign(size_t(height), width);
    for (int y = 0; y < height; ++y) {
        const float dy = (float(y) + 0.5f) / float(height) * 2.0f - 1.0f;
        uint8_t* row = amount_.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const float dx = (float(x) + 0.5f) / float(width) * 2.0f - 1.0f;
            const float d = std::sqrt((dx * dx + dy * dy) * 0.5f);
            const float t = std::clamp((d - (1.0f - smoothness)) / smoothness, 0.0f, 1.0f);
            row[x] = uint8_t(std::lround(255.0f * intensity * t * t * (3.0f - 2.0f * t)));
        }
        // The amount grows with the distance, so its zeros are one middle span.
        const uint8_t* end = row + width;
        const uint8_t* first = std::find(static_cast<const uint8_t*>(row), end, uint8_t(0));
        if (first == end) continue;
        const uint8_t* last = std::find_if(first, end, [](uint8_t a) { return a != 0; });
        clearBegin_[size_t(y)] = int(first - row);
        clearEnd_[size_t(y)] = int(last - row);
    }
}

void VignettePass::blendSpan(uint32_t* pixels, const uint8_t* amounts, int begin, int end, uint32_t color) const {
    const U4 srcRB = U4{} + (color & 0xFF00FFu);
    const U4 srcG = U4{} + (color & 0x00FF00u);
    int x = begin;
    for (; x + 4 <= end; x += 4) {
        U4 dst;
        std::memcpy(&dst, pixels + x, sizeof dst);
        U4 a{amounts[x], amounts[x + 1], amounts[x + 2], amounts[x + 3]};
        a += a >> 7;
        const U4 inv = 256u - a;
        const U4 rb = ((srcRB * a + (dst & 0xFF00FFu) * inv) >> 8) & 0xFF00FFu;
        const U4 g = ((srcG * a + (dst & 0x00FF00u) * inv) >> 8) & 0x00FF00u;
        const U4 out = 0xFF000000u | rb | g;
        std::memcpy(pixels + x, &out, sizeof out);
    }
    for (; x < end; ++x) pixels[x] = blend::over(pixels[x], color, blend::scale(256, amounts[x]));
}

}  // namespace engine
