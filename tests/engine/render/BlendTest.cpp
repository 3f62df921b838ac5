/*
 * Checks that the two faster ways of blending one colour into pixels, the run and the four-pixel
 * form, give exactly what blend::over gives for a single pixel. Both tests take their destinations
 * from span, which rotates kWords, and sweep alpha from 0 to 256 inclusive. Results must match bit
 * for bit, with no tolerance.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/Blend.h"

using namespace engine;

namespace {

// Words that reach the ends of every channel, and mixed ones.
const uint32_t kWords[] = {0xFF000000u, 0xFFFFFFFFu, 0xFF00FF00u, 0xFFFF00FFu,
                           0xFF123456u, 0xFFFEDCBAu, 0xFF80017Fu, 0xFF7F80FEu};

// A span long enough for the four-pixel steps and a tail, each pixel a
// different word.
std::vector<uint32_t> span(size_t offset) {
    // Eleven pixels make two steps of four and a tail of three.
    std::vector<uint32_t> pixels(11);
    // The index wraps: offset 6 gives words 6 and 7, then starts again at word 0.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = kWords[(i + offset) % std::size(kWords)];
    return pixels;
}

}  // namespace

TEST(Blend, ARunIsTheSingleBlendOfEveryPixelAtEveryAlpha) {
    for (uint32_t src : kWords) {
        for (uint32_t alpha = 0; alpha <= 256; ++alpha) {
            for (size_t offset = 0; offset < std::size(kWords); offset += 3) {
                std::vector<uint32_t> pixels = span(offset);
                // The run blends in place, so the expected values need a copy taken first.
                const std::vector<uint32_t> before = pixels;
                blend::run(pixels.data(), int(pixels.size()), src, alpha);
                for (size_t i = 0; i < pixels.size(); ++i)
                    ASSERT_EQ(pixels[i], blend::over(before[i], src, alpha))
                        << std::hex << "src " << src << " dst " << before[i] << std::dec << " alpha " << alpha;
            }
        }
    }
}

TEST(Blend, FourPixelsAtOnceMatchOneAtATime) {
    for (uint32_t src : kWords) {
        const blend::Source4 source(src);
        for (uint32_t alpha = 0; alpha <= 256; ++alpha) {
            // Four unlike alphas show up mixed lanes. Alpha 100 gives 100, 156, 50 and 700 % 257 =
            // 186; the modulus keeps the last within 0 to 256.
            const uint32_t alphas[4] = {alpha, 256 - alpha, alpha / 2, (alpha * 7) % 257};
            // Each pixel takes two neighbouring lanes, both holding 256 minus its alpha.
            const blend::Lanes16 inv{uint16_t(256 - alphas[0]), uint16_t(256 - alphas[0]), uint16_t(256 - alphas[1]),
                                     uint16_t(256 - alphas[1]), uint16_t(256 - alphas[2]), uint16_t(256 - alphas[2]),
                                     uint16_t(256 - alphas[3]), uint16_t(256 - alphas[3])};
            const std::vector<uint32_t> dst = span(alpha);
            uint32_t out[4];
            blend::store4(out, blend::over4(blend::load4(dst.data()), source, inv));
            for (int i = 0; i < 4; ++i) ASSERT_EQ(out[i], blend::over(dst[size_t(i)], src, alphas[i])) << "alpha " << alphas[i];
        }
    }
}
