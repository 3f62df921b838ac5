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
        if (!j.is_array() || j.size() != 3 || !readFloat(j[0], out.x) || !readFloat(j[1], out.y) ||
            !readFloat(j[2], out.z))
            return ctx.fail("expected [x, y, z] of finite numbers");
        return true;
    }
    static nlohmann::json write(Vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }
};

}  // namespace engine
