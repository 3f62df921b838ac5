/*
 * While activeRotationFlip is on, compares the item's turn with the two limits on every update and
 * sets the local scale to the mirrored or the plain one.
 */
#include "game/ragdoll/RotationFlipper.h"

#include <string_view>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumCodec.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"

namespace {

constexpr std::pair<std::string_view, RotationFlipper::FlipMode> kFlipModes[] = {
    {"X", RotationFlipper::FlipMode::X},
    {"Y", RotationFlipper::FlipMode::Y},
    {"Z", RotationFlipper::FlipMode::Z},
};

const auto rotationFlipperRegistration = engine::registerComponent<RotationFlipper>("RotationFlipper")
                                             .field("activeRotationFlip", &RotationFlipper::activeRotationFlip)
                                             .field("minRotation", &RotationFlipper::minRotation)
                                             .field("endRotation", &RotationFlipper::endRotation)
                                             .field("flipMode", &RotationFlipper::flipMode);

}  // namespace

bool engine::FieldCodec<RotationFlipper::FlipMode>::read(RotationFlipper::FlipMode& out, const FieldValue& j,
                                                         LoadContext& ctx) {
    return EnumCodec{kFlipModes}.read(out, j, ctx);
}

engine::FieldValue engine::FieldCodec<RotationFlipper::FlipMode>::write(RotationFlipper::FlipMode mode) {
    return EnumCodec{kFlipModes}.write(mode);
}

void RotationFlipper::update() {
    // Switching the flag off leaves the scale as last set, mirrored or not.
    if (!activeRotationFlip) return;
    // From the item's x axis to the world's: -θ for an item turned θ.
    const float a = engine::math::signedAngle(transform().right(), {1.0f, 0.0f});
    // With limits -90 and 90, an item turned 120 gives -120 and is mirrored, while one turned 30
    // gives -30 and is not. An angle equal to a limit counts as inside. The whole scale is
    // replaced, so a size set on this transform does not survive.
    transform().setLocalScale(a < minRotation || a > endRotation ? mirroredScale() : engine::Vec2{1.0f, 1.0f});
}

engine::Vec2 RotationFlipper::mirroredScale() const {
    // Depth is not drawn: mirroring about z leaves the 2D scale as it is.
    switch (flipMode) {
        // Mirroring about an axis negates the other coordinate, hence the minus on y for X.
        case FlipMode::X: return {1.0f, -1.0f};
        case FlipMode::Y: return {-1.0f, 1.0f};
        case FlipMode::Z: break;
    }
    return {1.0f, 1.0f};
}
