/*
 * Reads a Vec3 field from a list of exactly three numbers and writes it back in the same order; a
 * failed read can leave out partly filled.
 */
#pragma once

#include "engine/core/FieldCodec.h"
#include "engine/core/Vec2.h"

namespace engine {

// [x, y, z]
template <>
struct FieldCodec<Vec3> {
    static const char* typeName() { return "vec3"; }
    static bool read(Vec3& out, const FieldValue& j, LoadContext& ctx) {
        if (!j.isList() || j.size() != 3 || !readFloat(j[0], out.x) || !readFloat(j[1], out.y) ||
            !readFloat(j[2], out.z))
            return ctx.fail("expected [x, y, z] of finite numbers");
        return true;
    }
    static FieldValue write(Vec3 v) { return FieldValue::list({v.x, v.y, v.z}); }
};

}  // namespace engine
