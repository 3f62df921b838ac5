#include "engine/render/FloatRange.h"

namespace engine {

bool FieldCodec<FloatRange>::read(FloatRange& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_number()) {
        out = FloatRange(j.get<float>());
        return true;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
    return ctx.fail("expected a number or [min, max]");
}

nlohmann::json FieldCodec<FloatRange>::write(const FloatRange& range) {
    if (range.min == range.max) return range.min;
    return nlohmann::json::array({range.min, range.max});
}

}  // namespace engine
