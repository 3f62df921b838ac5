/*
 * Turns a mask interaction into its content name and back. Both directions share one table, so
 * what is written can be read again; a new enum value needs a row there.
 */
#include "engine/render/MaskInteraction.h"

#include "engine/core/EnumCodec.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, MaskInteraction> kMaskInteractionNames[] = {
    {"none", MaskInteraction::None},
    {"visibleInsideMask", MaskInteraction::VisibleInsideMask},
    {"visibleOutsideMask", MaskInteraction::VisibleOutsideMask},
};

}  // namespace

bool FieldCodec<MaskInteraction>::read(MaskInteraction& out, const FieldValue& j, LoadContext& ctx) {
    return EnumCodec{kMaskInteractionNames}.read(out, j, ctx);
}

FieldValue FieldCodec<MaskInteraction>::write(MaskInteraction value) { return EnumCodec{kMaskInteractionNames}.write(value); }

}  // namespace engine
