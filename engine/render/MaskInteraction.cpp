#include "engine/render/MaskInteraction.h"

#include "engine/render/EnumCodec.h"

namespace engine {
namespace {

using Codec = EnumCodec<MaskInteraction, 3>;
constexpr Codec::Names kNames = {{
    {MaskInteraction::None, "none"},
    {MaskInteraction::VisibleInsideMask, "visibleInsideMask"},
    {MaskInteraction::VisibleOutsideMask, "visibleOutsideMask"},
}};

}  // namespace

bool FieldCodec<MaskInteraction>::read(MaskInteraction& out, const nlohmann::json& j, LoadContext& ctx) {
    return Codec::read(out, j, ctx, kNames);
}

nlohmann::json FieldCodec<MaskInteraction>::write(MaskInteraction value) { return Codec::write(value, kNames); }

}  // namespace engine
