/*
 * Channel-wise colour arithmetic usable in constant expressions; nothing here clamps, so a product
 * or a lerp with t outside 0..1 can leave the 0..1 range.
 */
#pragma once
#include <cstdint>

namespace engine {

// Linear RGBA colour, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    static constexpr Color lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // 0xRRGGBBAA.
    static constexpr Color fromHex(uint32_t rgba) {
        // Red sits in the top byte and alpha in the lowest: 0xFF800033 gives r = 1, g = 128/255
        // (about 0.502), b = 0 and a = 51/255 = 0.2.
        return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
                (rgba & 0xFF) / 255.0f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
