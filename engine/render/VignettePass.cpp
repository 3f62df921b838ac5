#include "engine/render/VignettePass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/MathUtil.h"
#include "engine/render/Blend.h"

namespace engine {
namespace {

using blend::Lanes16;
using Bytes8 = uint8_t __attribute__((vector_size(8)));
constexpr uint32_t kBlack = 0xFF000000u;

}  // namespace

void VignettePass::apply(Framebuffer& frame, float intensity, float smoothness, const Color& color) {
    intensity = std::clamp(math::finiteOr(intensity, 0.0f), 0.0f, 1.0f);
    smoothness = std::clamp(math::finiteOr(smoothness, 0.5f), 0.01f, 1.0f);
    if (intensity <= 0.0f) return;
    if (frame.width() != width_ || frame.height() != height_ || intensity != intensity_ || smoothness != smoothness_)
        build(frame.width(), frame.height(), intensity, smoothness);
    const uint32_t packed = Framebuffer::pack(color);
    if (packed == kBlack) blendRing<true>(frame, packed);
    else blendRing<false>(frame, packed);
}

template <bool kToBlack>
void VignettePass::blendRing(Framebuffer& frame, uint32_t color) const {
    for (int y = 0; y < height_; ++y) {
        uint32_t* row = frame.row(y);
        const uint8_t* amounts = amount_.data() + size_t(y) * size_t(width_);
        blendSpan<kToBlack>(row, amounts, 0, clearBegin_[size_t(y)], color);
        blendSpan<kToBlack>(row, amounts, clearEnd_[size_t(y)], width_, color);
    }
}

// Distance from the centre scaled so the corners are at 1 on any aspect
// ratio; the vignette grows in over the outer smoothness of it. The amount
// is looked up by half the squared distance (no square root a pixel), and
// the map is mirrored about both centre lines, so one quadrant is computed.
void VignettePass::build(int width, int height, float intensity, float smoothness) {
    width_ = width;
    height_ = height;
    intensity_ = intensity;
    smoothness_ = smoothness;
    amount_.resize(size_t(width) * size_t(height));
    clearBegin_.assign(size_t(height), width);
    clearEnd_.assign(size_t(height), width);
    const float inner = 1.0f - smoothness;
    const float peak = 255.0f * intensity;
    byHalfSquare_.resize(kSteps + 1);
    for (size_t i = 0; i <= kSteps; ++i) {
        const float d = std::sqrt(float(i) / float(kSteps));
        const float t = std::clamp((d - inner) / smoothness, 0.0f, 1.0f);
        // Never negative: a half added and cut off rounds it.
        byHalfSquare_[i] = uint8_t(peak * t * t * (3.0f - 2.0f * t) + 0.5f);
    }
    const int halfWidth = (width + 1) / 2;
    const int halfHeight = (height + 1) / 2;
    columnSquares_.resize(size_t(halfWidth));
    for (int x = 0; x < halfWidth; ++x) {
        const float dx = (float(x) + 0.5f) / float(width) * 2.0f - 1.0f;
        columnSquares_[size_t(x)] = dx * dx;
    }
    const float step = 0.5f * float(kSteps);
    for (int y = 0; y < halfHeight; ++y) {
        const float dy = (float(y) + 0.5f) / float(height) * 2.0f - 1.0f;
        const float dy2 = dy * dy;
        uint8_t* row = amount_.data() + size_t(y) * size_t(width);
        for (int x = 0; x < halfWidth; ++x) {
            const size_t i = size_t((columnSquares_[size_t(x)] + dy2) * step + 0.5f);
            row[x] = byHalfSquare_[std::min(i, kSteps)];
        }
        for (int x = halfWidth; x < width; ++x) row[x] = row[width - 1 - x];
        // The amount grows with the distance, so its zeros are one middle span.
        const uint8_t* end = row + width;
        const uint8_t* first = std::find(static_cast<const uint8_t*>(row), end, uint8_t(0));
        if (first != end) {
            const uint8_t* last = std::find_if(first, end, [](uint8_t a) { return a != 0; });
            clearBegin_[size_t(y)] = int(first - row);
            clearEnd_[size_t(y)] = int(last - row);
        }
        const size_t mirrored = size_t(height - 1 - y);
        if (mirrored == size_t(y)) continue;
        std::memcpy(amount_.data() + mirrored * size_t(width), row, size_t(width));
        clearBegin_[mirrored] = clearBegin_[size_t(y)];
        clearEnd_[mirrored] = clearEnd_[size_t(y)];
    }
}

// Eight pixels a step: their amounts widened to 16-bit inverse alphas, each
// doubled into the two lanes of its pixel word. Toward black (the usual
// vignette) the source is a constant and the blend a multiply.
template <bool kToBlack>
void VignettePass::blendSpan(uint32_t* pixels, const uint8_t* amounts, int begin, int end, uint32_t color) const {
    const blend::Source4 source(kToBlack ? kBlack : color);
    int x = begin;
    for (; x + 8 <= end; x += 8) {
        Bytes8 bytes;
        std::memcpy(&bytes, amounts + x, sizeof bytes);
        Lanes16 a = __builtin_convertvector(bytes, Lanes16);
        const Lanes16 inv = 256 - (a + (a >> 7));
        const Lanes16 low = __builtin_shufflevector(inv, inv, 0, 0, 1, 1, 2, 2, 3, 3);
        const Lanes16 high = __builtin_shufflevector(inv, inv, 4, 4, 5, 5, 6, 6, 7, 7);
        blend::store4(pixels + x, blend::over4(blend::load4(pixels + x), source, low));
        blend::store4(pixels + x + 4, blend::over4(blend::load4(pixels + x + 4), source, high));
    }
    for (; x < end; ++x) pixels[x] = blend::over(pixels[x], color, blend::scale(256, amounts[x]));
}

}  // namespace engine
