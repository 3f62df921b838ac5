#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Framebuffer.h"

namespace engine {

// Darkens a frame toward its edges: each pixel blends toward the vignette
// colour by an amount from a map, built once per size and shape. Rows keep
// the span in their middle the vignette leaves alone, so only the outer
// ring is touched, eight pixels at a time.
class VignettePass {
public:
    // intensity 0..1 at the corners; smoothness 0..1, how far in it reaches.
    void apply(Framebuffer& frame, float intensity, float smoothness, const Color& color);

private:
    void build(int width, int height, float intensity, float smoothness);
    template <bool kToBlack>
    void blendRing(Framebuffer& frame, uint32_t color) const;
    template <bool kToBlack>
    void blendSpan(uint32_t* pixels, const uint8_t* amounts, int begin, int end, uint32_t color) const;

    int width_ = 0;
    int height_ = 0;
    float intensity_ = -1.0f;
    float smoothness_ = -1.0f;
    std::vector<uint8_t> amount_;
    // Per row: the untouched middle [clearBegin, clearEnd).
    std::vector<int> clearBegin_;
    std::vector<int> clearEnd_;
    std::vector<float> columnSquares_;  // the left half's squared distances
    // The amount by half the squared distance, in kSteps from 0 to 1.
    static constexpr size_t kSteps = 4096;
    std::vector<uint8_t> byHalfSquare_;
};

}  // namespace engine
