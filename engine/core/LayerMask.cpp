#include "engine/core/LayerMask.h"

#include "engine/core/ProjectSettings.h"

namespace engine {

bool FieldCodec<LayerMask>::read(LayerMask& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_number_integer()) {
        out.bits = j.get<uint32_t>();
        return true;
    }
    if (!j.is_array()) return ctx.fail("expected a list of layer names");
    out.bits = 0;
    const ProjectSettings& p = ProjectSettings::current();
    for (const auto& e : j) {
        if (!e.is_string()) return ctx.fail("expected a list of layer names");
        int layer = p.layerOf(e.get<std::string>());
        if (layer < 0) return ctx.fail("unknown layer '" + e.get<std::string>() + "'");
        out.bits |= 1u << layer;
    }
    return true;
}

nlohmann::json FieldCodec<LayerMask>::write(const LayerMask& m) {
    nlohmann::json a = nlohmann::json::array();
    const ProjectSettings& p = ProjectSettings::current();
    for (int i = 0; i < 32; ++i) {
        if (m.contains(i)) a.push_back(p.layerNames[size_t(i)].empty() ? std::to_string(i) : p.layerNames[size_t(i)]);
    }
    return a;
}

}  // namespace engine
