/*
 * Captures a running game as one JSON value: scene name and clock values beside a flat list of
 * objects. dumpObject walks each root's tree depth first and reads every component through its
 * registered type, so the fields listed here are those the registry knows.
 */
#include "engine/data/StateDump.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

nlohmann::json vec(Vec2 v) { return nlohmann::json::array({v.x, v.y}); }

void dumpObject(const GameObject& go, nlohmann::json& out) {
    const Transform& t = go.transform();
    nlohmann::json o = {{"path", go.path()},
                        {"tag", go.tag()},
                        {"layer", go.layer()},
                        {"activeSelf", go.activeSelf()},
                        {"activeInHierarchy", go.activeInHierarchy()},
                        {"localPosition", vec(t.localPosition())},
                        {"localRotation", t.localRotation()},
                        {"localScale", vec(t.localScale())},
                        {"position", vec(t.position())},
                        {"rotation", t.rotation()}};
    nlohmann::json comps = nlohmann::json::array();
    for (const auto& c : go.components()) {
        const ComponentType* type = c->type();
        // A component without a registered type is still listed, as "?" and without fields or
        // state.
        nlohmann::json cj = {{"type", type ? type->name : std::string("?")}, {"enabled", c->enabled()}};
        if (type) {
            // Starts as an empty object so that a type with no fields gives {} and not null.
            nlohmann::json fields = nlohmann::json::object();
            for (const auto& f : type->fields) fields[f.name] = f.write(*c);
            cj["fields"] = std::move(fields);
            if (type->liveState) cj["state"] = type->liveState(*c);
        }
        comps.push_back(std::move(cj));
    }
    o["components"] = std::move(comps);
    // Added before the children are visited, so a parent precedes its descendants; nesting shows
    // only in each path.
    out.push_back(std::move(o));
    for (const GameObject* child : t.children()) dumpObject(*child, out);
}

}  // namespace

nlohmann::json dumpState(const Runtime& runtime) {
    nlohmann::json objects = nlohmann::json::array();
    for (const GameObject* root : runtime.roots()) dumpObject(*root, objects);
    return {{"scene", runtime.sceneName()},
            {"time", Time::time()},
            {"frame", Time::frameCount()},
            {"timeScale", Time::timeScale()},
            {"objects", objects}};
}

}  // namespace engine
