#include "engine/render/MaskInteraction.h"

#include "engine/core/EnumCodec.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, MaskInteraction> kNames[] = {
    {"none", MaskInteraction::None},
    {"visibleInsideMask", MaskInteraction::VisibleInsideMask},
    {"visibleOutsideMask", MaskInteraction::VisibleOutsideMask},
};

}  // namespace

bool FieldCodec<MaskInteraction>::read(MaskInteraction& out, const FieldValue& j, LoadContext& ctx) {
    return EnumCodec{kNames}.read(out, j, ctx);
}

FieldValue FieldCodec<MaskInteraction>::write(MaskInteraction value) { return EnumCodec{kNames}.write(value); }

}  // namespace engine
