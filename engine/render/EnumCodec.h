#pragma once
#include <cstddef>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"

namespace engine {

// Reads and writes an enum field as one of its names, so every enum field
// of the renderer and the UI reports bad content the same way:
//   using Codec = EnumCodec<FillMethod, 4>;
//   constexpr Codec::Names kNames = {{{FillMethod::None, "none"}, ...}};
//   bool FieldCodec<FillMethod>::read(...) { return Codec::read(out, j, ctx, kNames); }
template <class E, size_t N>
struct EnumCodec {
    using Names = std::array<std::pair<E, std::string_view>, N>;

    static bool read(E& out, const nlohmann::json& j, LoadContext& ctx, const Names& names) {
        if (j.is_string()) {
            const std::string text = j.get<std::string>();
            for (const auto& [value, name] : names) {
                if (name == text) {
                    out = value;
                    return true;
                }
            }
        }
        std::string expected = "expected one of:";
        for (const auto& entry : names) expected += std::string(" ") + std::string(entry.second);
        return ctx.fail(expected);
    }

    static nlohmann::json write(E v, const Names& names) {
        for (const auto& [value, name] : names) {
            if (value == v) return std::string(name);
        }
        return nullptr;
    }
};

}  // namespace engine
