#include "engine/render/TextAlignment.h"

#include "engine/render/EnumCodec.h"

namespace engine {
namespace {

using Codec = EnumCodec<TextAlignment, 9>;
constexpr Codec::Names kNames = {{
    {TextAlignment::UpperLeft, "upperLeft"},
    {TextAlignment::UpperCenter, "upperCenter"},
    {TextAlignment::UpperRight, "upperRight"},
    {TextAlignment::MiddleLeft, "middleLeft"},
    {TextAlignment::MiddleCenter, "middleCenter"},
    {TextAlignment::MiddleRight, "middleRight"},
    {TextAlignment::LowerLeft, "lowerLeft"},
    {TextAlignment::LowerCenter, "lowerCenter"},
    {TextAlignment::LowerRight, "lowerRight"},
}};

}  // namespace

float horizontalPlacement(TextAlignment alignment) { return float(int(alignment) % 3) * 0.5f; }
float verticalPlacement(TextAlignment alignment) { return float(int(alignment) / 3) * 0.5f; }

bool FieldCodec<TextAlignment>::read(TextAlignment& out, const nlohmann::json& j, LoadContext& ctx) {
    return Codec::read(out, j, ctx, kNames);
}

nlohmann::json FieldCodec<TextAlignment>::write(TextAlignment alignment) { return Codec::write(alignment, kNames); }

}  // namespace engine
