#pragma once
#include "engine/core/Color.h"
#include "engine/render/PostProcessSettings.h"

namespace engine {

// The colour grade of the post-processing settings: exposure, colour
// filter, contrast and saturation are each affine in the colour, so the
// grade is one 3x3 matrix plus an offset, then a clamp. An affine map
// commutes with alpha blending, so grading every colour before it is drawn
// gives the frame a per-pixel grade would (up to the clamp) at no cost per
// pixel.
class ColorGrade {
public:
    void set(const PostProcessSettings& settings);
    Color apply(const Color& color) const;
    bool identity() const { return identity_; }

private:
    float matrix_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    float offset_ = 0.0f;
    bool identity_ = true;
};

}  // namespace engine
