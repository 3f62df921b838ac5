/*
 * Folds the grade settings into one matrix and offset in set(), which apply() then runs on each
 * colour, leaving alpha alone. Settings within a small tolerance of neutral set identity_, and
 * apply() then returns its input unclamped.
 */
#include "engine/render/ColorGrade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace engine {
namespace {

// Luma weights (Rec. 709) of the saturation mix.
constexpr float kLuma[3] = {0.2126f, 0.7152f, 0.0722f};

}  // namespace

void ColorGrade::set(const PostProcessSettings& s) {
    // Exposure counts in doublings: 1 gives a factor of 2, and the clamp keeps the factor between
    // 1/1024 and 1024.
    const float exposure = std::exp2(std::clamp(math::finiteOr(s.postExposure, 0.0f), -10.0f, 10.0f));
    const float contrast = std::clamp(1.0f + math::finiteOr(s.contrast, 0.0f) / 100.0f, 0.0f, 2.0f);
    const float saturation = std::clamp(1.0f + math::finiteOr(s.saturation, 0.0f) / 100.0f, 0.0f, 2.0f);
    const float filter[3] = {std::max(0.0f, math::finiteOr(s.colorFilter.r, 1.0f)),
                             std::max(0.0f, math::finiteOr(s.colorFilter.g, 1.0f)),
                             std::max(0.0f, math::finiteOr(s.colorFilter.b, 1.0f))};
    // out = S * (contrast * exposure * filter * in) + (1 - contrast) / 2,
    // S mixing each channel with the luma by saturation (its rows sum to 1).
    identity_ = true;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // At saturation 0 every row is the luma weights, so all channels come out equal; at 1
            // only the diagonal remains.
            const float mix = (i == j ? saturation : 0.0f) + (1.0f - saturation) * kLuma[j];
            matrix_[i * 3 + j] = mix * contrast * exposure * filter[j];
            identity_ = identity_ && std::fabs(matrix_[i * 3 + j] - (i == j ? 1.0f : 0.0f)) < 1e-4f;
        }
    }
    // Keeps mid-grey fixed: contrast 50 gives a factor of 1.5 and an offset of -0.25, so 0.5 maps
    // to 0.75 - 0.25 = 0.5.
    offset_ = 0.5f * (1.0f - contrast);
    identity_ = identity_ && std::fabs(offset_) < 1e-4f;
}

Color ColorGrade::apply(const Color& c) const {
    if (identity_) return c;
    const float* m = matrix_;
    return {std::clamp(m[0] * c.r + m[1] * c.g + m[2] * c.b + offset_, 0.0f, 1.0f),
            std::clamp(m[3] * c.r + m[4] * c.g + m[5] * c.b + offset_, 0.0f, 1.0f),
            std::clamp(m[6] * c.r + m[7] * c.g + m[8] * c.b + offset_, 0.0f, 1.0f), c.a};
}

}  // namespace engine
