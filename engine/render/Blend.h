#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine::blend {

// Source-over of an opaque colour word onto a pixel at alpha 0..256, two
// channels at a time.
inline uint32_t over(uint32_t dst, uint32_t src, uint32_t alpha) {
    const uint32_t inv = 256 - alpha;
    const uint32_t rb = (((src & 0xFF00FFu) * alpha + (dst & 0xFF00FFu) * inv) >> 8) & 0xFF00FFu;
    const uint32_t g = (((src & 0x00FF00u) * alpha + (dst & 0x00FF00u) * inv) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

// Stores four pixels at a time (a frame clear, a shape's inside).
inline void fill(uint32_t* dst, size_t length, uint32_t src) {
    using Quad = uint32_t __attribute__((vector_size(16)));
    const Quad quad{src, src, src, src};
    size_t i = 0;
    for (; i + 4 <= length; i += 4) std::memcpy(dst + i, &quad, sizeof quad);
    for (; i < length; ++i) dst[i] = src;
}

// A run of pixels at one alpha; full alpha is a plain fill.
inline void run(uint32_t* dst, int length, uint32_t src, uint32_t alpha) {
    if (alpha >= 256) {
        fill(dst, size_t(length), src);
        return;
    }
    for (int i = 0; i < length; ++i) dst[i] = over(dst[i], src, alpha);
}

// Alpha 0..256 scaled by an 8-bit coverage or mask value 0..255.
inline uint32_t scale(uint32_t alpha, uint32_t byte) { return (alpha * (byte + (byte >> 7))) >> 8; }

}  // namespace engine::blend
