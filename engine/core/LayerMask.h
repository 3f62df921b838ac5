#pragma once
#include <cstdint>

#include "engine/core/FieldCodec.h"

namespace engine {

// A set of the 32 layers. Content writes it as a list of layer names
// (["Ground", "Player"]) or as a number.
struct LayerMask {
    uint32_t bits = 0;
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u); }
    constexpr bool empty() const { return bits == 0; }
    constexpr bool operator==(const LayerMask&) const = default;
    static constexpr LayerMask all() { return {0xFFFFFFFFu}; }
    // Every layer but "Ignore Raycast" (2): what queries use by default.
    static constexpr LayerMask defaultQuery() { return {~(1u << 2)}; }
};

template <>
struct FieldCodec<LayerMask> {
    static const char* typeName() { return "layer mask"; }
    static bool read(LayerMask& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(const LayerMask& m);
};

}  // namespace engine
