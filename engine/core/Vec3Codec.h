#pragma once
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/Vec2.h"

namespace engine {

// [x, y, z]
template <>
struct FieldCodec<Vec3> {
    static const char* typeName() { return "vec3"; }
    static bool read(Vec3& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array() || j.size() != 3 || !j[0].is_number() || !j[1].is_number() || !j[2].is_number())
            return ctx.fail("expected [x, y, z]");
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
        return true;
    }
    static nlohmann::json write(Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }
};

}  // namespace engine
