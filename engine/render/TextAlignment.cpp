/*
 * Maps alignments to and from their content names through one table, and to fractions of free
 * space by arithmetic on the enum value.
 */
#include "engine/render/TextAlignment.h"

#include "engine/core/EnumCodec.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, TextAlignment> kAlignmentNames[] = {
    {"upperLeft", TextAlignment::UpperLeft},
    {"upperCenter", TextAlignment::UpperCenter},
    {"upperRight", TextAlignment::UpperRight},
    {"middleLeft", TextAlignment::MiddleLeft},
    {"middleCenter", TextAlignment::MiddleCenter},
    {"middleRight", TextAlignment::MiddleRight},
    {"lowerLeft", TextAlignment::LowerLeft},
    {"lowerCenter", TextAlignment::LowerCenter},
    {"lowerRight", TextAlignment::LowerRight},
};

}  // namespace

// Relies on the enum listing three columns per row, left to right and top to bottom: MiddleRight
// is 5, so 5 % 3 = 2 gives 1.0 across and 5 / 3 = 1 gives 0.5 down.
float horizontalPlacement(TextAlignment alignment) { return float(int(alignment) % 3) * 0.5f; }
float verticalPlacement(TextAlignment alignment) { return float(int(alignment) / 3) * 0.5f; }

bool FieldCodec<TextAlignment>::read(TextAlignment& out, const FieldValue& j, LoadContext& ctx) {
    return EnumCodec{kAlignmentNames}.read(out, j, ctx);
}

FieldValue FieldCodec<TextAlignment>::write(TextAlignment alignment) { return EnumCodec{kAlignmentNames}.write(alignment); }

}  // namespace engine
