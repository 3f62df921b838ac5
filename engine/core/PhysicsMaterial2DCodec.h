#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/core/PhysicsMaterial2D.h"
#include "engine/core/ProjectSettings.h"

namespace engine {

// A material field is written as its name and read from the project in
// force; an unknown name fails the load.
template <>
struct FieldCodec<PhysicsMaterial2D> {
    static const char* typeName() { return "physics material"; }
    static bool read(PhysicsMaterial2D& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_string()) return ctx.fail("expected the name of a physics material");
        const PhysicsMaterial2D* found = ProjectSettings::current().physicsMaterial(j.get<std::string>());
        if (!found) return ctx.fail("unknown physics material '" + j.get<std::string>() + "'");
        out = *found;
        return true;
    }
    static nlohmann::json write(const PhysicsMaterial2D& v) { return v.name; }
};

}  // namespace engine
