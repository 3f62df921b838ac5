#pragma once
#include "engine/core/FieldCodec.h"

namespace engine {

// Where a label's lines sit in its box: vertical part first, as content
// writes it ("upperLeft" ... "middleCenter" ... "lowerRight").
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// 0, 0.5 or 1: how far along the free space the text moves.
float horizontalPlacement(TextAlignment alignment);
float verticalPlacement(TextAlignment alignment);

template <>
struct FieldCodec<TextAlignment> {
    static const char* typeName() { return "text alignment"; }
    static bool read(TextAlignment& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(TextAlignment alignment);
};

}  // namespace engine
