#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Vec2.h"

// Mirrors a held item (a gun sprite) while it points into the left half,
// so it is never drawn upside down. The gun's recoil reads the mirror.
class RotationFlipper : public engine::Component {
public:
    // The axis the item is mirrored about.
    enum class FlipMode { X = 0, Y = 1, Z = 2 };

    bool activeRotationFlip = false;
    float minRotation = -90.0f;
    float endRotation = 90.0f;
    FlipMode flipMode = FlipMode::X;

    void update() override;

private:
    engine::Vec2 mirroredScale() const;
};

template <>
struct engine::FieldCodec<RotationFlipper::FlipMode> {
    static const char* typeName() { return "flip mode"; }
    static bool read(RotationFlipper::FlipMode& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(RotationFlipper::FlipMode mode);
};
