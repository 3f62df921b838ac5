#pragma once
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/PhysicsMaterial2D.h"
#include "engine/core/ProjectSettings.h"

namespace engine {

// A material field is written as its name and read from the project in
// force; an unknown name fails the load.
template <>
struct FieldCodec<PhysicsMaterial2D> {
    static const char* typeName() { return "physics material"; }
    static bool read(PhysicsMaterial2D& out, const FieldValue& v, LoadContext& ctx) {
        if (!v.isText()) return ctx.fail("expected the name of a physics material");
        const PhysicsMaterial2D* found = ProjectSettings::current().physicsMaterial(v.text());
        if (!found) return ctx.fail("unknown physics material '" + v.text() + "'");
        out = *found;
        return true;
    }
    static FieldValue write(const PhysicsMaterial2D& v) { return v.name; }
};

}  // namespace engine
