#pragma once
#include <string>
#include <string_view>
#include <utility>


#include "engine/core/FieldValue.h"
#include "engine/core/LoadContext.h"

namespace engine {

// Reads and writes an enum field as one of its names, so every enum field
// reports bad content the same way:
//   constexpr std::pair<std::string_view, BodyType> kNames[] = {{"Dynamic", BodyType::Dynamic}, ...};
//   bool FieldCodec<BodyType>::read(...) { return EnumCodec{kNames}.read(out, j, ctx); }
template <class E, size_t N>
struct EnumCodec {
    const std::pair<std::string_view, E> (&names)[N];

    bool read(E& out, const FieldValue& j, LoadContext& ctx) const {
        if (j.isText()) {
            const std::string& text = j.text();
            for (const auto& [name, value] : names) {
                if (name == text) {
                    out = value;
                    return true;
                }
            }
        }
        std::string expected;
        for (const auto& entry : names) expected += (expected.empty() ? "" : ", ") + std::string(entry.first);
        return ctx.fail("expected one of " + expected);
    }

    FieldValue write(E value) const {
        for (const auto& [name, v] : names) {
            if (v == value) return std::string(name);
        }
        return nullptr;
    }
};

template <class E, size_t N>
EnumCodec(const std::pair<std::string_view, E> (&)[N]) -> EnumCodec<E, N>;

}  // namespace engine
