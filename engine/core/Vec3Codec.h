#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/Vec2.h"

namespace engine {

// [x, y, z]
template <>
struct FieldCodec<Vec3> {
    static const char* typeName() { return "vec3"; }
    static bool read(Vec3& out, const FieldValue& j, LoadContext& ctx) {
        if (!j.isList() || j.size() != 3 || !j[0].isNumber() || !j[1].isNumber() || !j[2].isNumber())
            return ctx.fail("expected [x, y, z]");
        out = {j[0].asFloat(), j[1].asFloat(), j[2].asFloat()};
        return true;
    }
    static FieldValue write(Vec3 v) { return FieldValue::list({v.x, v.y, v.z}); }
};

}  // namespace engine
