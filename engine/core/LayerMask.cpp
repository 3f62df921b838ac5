/*
 * Reads a layer mask from a number or a list of layer names, and writes it as a list, using the
 * current project settings to map between names and bit positions.
 */
#include "engine/core/LayerMask.h"

#include "engine/core/ProjectSettings.h"

namespace engine {

bool FieldCodec<LayerMask>::read(LayerMask& out, const FieldValue& j, LoadContext& ctx) {
    if (j.isInt()) {
        // Keeps the low 32 bits, so -1 selects every layer.
        out.bits = uint32_t(j.asInt64());
        return true;
    }
    if (!j.isList()) return ctx.fail("expected a list of layer names");
    // Cleared first because the loop only adds bits: layers 0 and 3 give 1 | 8 = 9.
    out.bits = 0;
    const ProjectSettings& p = ProjectSettings::current();
    for (const auto& e : j) {
        if (!e.isText()) return ctx.fail("expected a list of layer names");
        int layer = p.layerOf(e.text());
        if (layer < 0) return ctx.fail("unknown layer '" + e.text() + "'");
        out.bits |= 1u << layer;
    }
    return true;
}

FieldValue FieldCodec<LayerMask>::write(const LayerMask& m) {
    FieldValue a = FieldValue::list();
    const ProjectSettings& p = ProjectSettings::current();
    for (int i = 0; i < 32; ++i) {
        if (m.contains(i)) a.push(p.layerNames[size_t(i)].empty() ? std::to_string(i) : p.layerNames[size_t(i)]);
    }
    return a;
}

}  // namespace engine
