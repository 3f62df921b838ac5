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

using Quad = uint32_t __attribute__((vector_size(16)));
using Lanes16 = uint16_t __attribute__((vector_size(16)));

inline Quad load4(const uint32_t* p) {
    Quad q;
    std::memcpy(&q, p, sizeof q);
    return q;
}

inline void store4(uint32_t* p, Quad q) { std::memcpy(p, &q, sizeof q); }

// A colour word split for over4: each channel c as c and c * 256, in the
// 16-bit lanes a pixel word's channels fall in (blue, red; green, alpha).
// Alpha is left 0, as over4 sets it, so black is all zeros and a constant
// black source folds away into a plain multiply.
struct Source4 {
    Lanes16 rb, rb256, ga, ga256;

    explicit Source4(uint32_t src) {
        const Lanes16 lanes = Lanes16(Quad{} + (src & 0x00FFFFFFu));
        rb = lanes & 0x00FF;
        ga = lanes >> 8;
        rb256 = rb << 8;
        ga256 = ga << 8;
    }
};

// over() of four pixels at once, with the inverse alpha (256 - alpha) of
// each pixel in both 16-bit lanes of its word. c*a + d*(256-a) is
// c*256 + (d-c)*(256-a): its true value lies in 0..65280, so the 16-bit
// lanes' wrap-around cannot change it, and the result equals over()'s.
inline Quad over4(Quad dst, const Source4& src, Lanes16 inv) {
    const Lanes16 d = Lanes16(dst);
    const Lanes16 rb = (src.rb256 + ((d & 0x00FF) - src.rb) * inv) >> 8;
    const Lanes16 ga = (src.ga256 + ((d >> 8) - src.ga) * inv) >> 8;
    return Quad(rb | Lanes16(ga << 8)) | 0xFF000000u;
}

// Stores four pixels at a time (a frame clear, a shape's inside).
inline void fill(uint32_t* dst, size_t length, uint32_t src) {
    const Quad quad{src, src, src, src};
    size_t i = 0;
    for (; i + 4 <= length; i += 4) store4(dst + i, quad);
    for (; i < length; ++i) dst[i] = src;
}

// A run of pixels at one alpha; full alpha is a plain fill.
inline void run(uint32_t* dst, int length, uint32_t src, uint32_t alpha) {
    if (alpha >= 256) {
        fill(dst, size_t(length), src);
        return;
    }
    int i = 0;
    if (length >= 4) {
        const Source4 source(src);
        const Lanes16 inv = Lanes16{} + uint16_t(256 - alpha);
        for (; i + 4 <= length; i += 4) store4(dst + i, over4(load4(dst + i), source, inv));
    }
    for (; i < length; ++i) dst[i] = over(dst[i], src, alpha);
}

// Alpha 0..256 scaled by an 8-bit coverage or mask value 0..255.
inline uint32_t scale(uint32_t alpha, uint32_t byte) { return (alpha * (byte + (byte >> 7))) >> 8; }

}  // namespace engine::blend
