#pragma once
#include "engine/core/FieldCodec.h"

namespace engine {

// A value drawn between two bounds (equal bounds: a constant). Content
// writes a number or [min, max].
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
    // The value at t in [0, 1] between the bounds.
    constexpr float at(float t) const { return min + (max - min) * t; }
    bool operator==(const FloatRange&) const = default;
};

template <>
struct FieldCodec<FloatRange> {
    static const char* typeName() { return "number or [min, max]"; }
    static bool read(FloatRange& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(const FloatRange& range);
};

}  // namespace engine
