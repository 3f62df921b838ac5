#pragma once
#include "engine/core/FieldCodec.h"

namespace engine {

// How a sprite meets the sprite masks: drawn everywhere, only inside the
// masks' shapes (colour splats on scenery), or only outside them.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// "none", "visibleInsideMask", "visibleOutsideMask".
template <>
struct FieldCodec<MaskInteraction> {
    static const char* typeName() { return "mask interaction"; }
    static bool read(MaskInteraction& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(MaskInteraction value);
};

}  // namespace engine
