#include "engine/core/FieldCodec.h"

#include <cstdio>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

bool parseHex(const std::string& s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned v = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        char ch = s[i];
        int d = (ch >= '0' && ch <= '9') ? ch - '0' : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10 : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + unsigned(d);
    }
    if (s.size() == 7) v = (v << 8) | 0xFF;
    out = Color::fromHex(v);
    return true;
}

// A bound call's argument: bool, whole number, finite float or text.
bool readArgument(const nlohmann::json& a, Value& out) {
    int whole = 0;
    float number = 0.0f;
    if (a.is_boolean()) out = a.get<bool>();
    else if (a.is_string()) out = a.get<std::string>();
    else if (a.is_number_integer() && readInt(a, whole)) out = whole;
    else if (a.is_number_float() && readFloat(a, number)) out = number;
    else return false;
    return true;
}

}  // namespace

bool FieldCodec<Color>::read(Color& out, const nlohmann::json& j, LoadContext& ctx) {
    if (j.is_string() && parseHex(j.get<std::string>(), out)) return true;
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i) {
            if (!readFloat(j[i], c[i])) return ctx.fail("expected colour channels as finite numbers");
        }
        out = {c[0], c[1], c[2], c[3]};
        return true;
    }
    return ctx.fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
}

nlohmann::json FieldCodec<Color>::write(const Color& c) { return nlohmann::json::array({c.r, c.g, c.b, c.a}); }

std::string objectPathOf(const GameObject* object) { return object ? object->path() : std::string(); }

std::string objectPathOf(const Component* component) {
    return component ? component->gameObject().path() : std::string();
}

nlohmann::json FieldCodec<Ref<GameObject>>::write(const Ref<GameObject>& r) { return objectPathOf(r.get()); }

bool BoundCallCodec::read(std::vector<BoundCall>& out, const nlohmann::json& j, LoadContext& ctx) {
    out.clear();
    if (j.is_null()) return true;
    if (!j.is_array()) return ctx.fail("expected a list of bound calls");
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& e = j[i];
        if (!e.is_object() || !e.contains("target") || !e.contains("component") || !e.contains("op") ||
            !e["target"].is_string() || !e["component"].is_string() || !e["op"].is_string())
            return ctx.fail("a bound call needs \"target\", \"component\" and \"op\"");
        const ComponentType* type = ComponentRegistry::instance().find(e["component"].get<std::string>());
        if (!type) return ctx.fail("unknown component '" + e["component"].get<std::string>() + "' in bound call");
        const OperationInfo* op = type->operation(e["op"].get<std::string>());
        if (!op) return ctx.fail("'" + type->name + "' has no operation '" + e["op"].get<std::string>() + "'");
        BoundCall& call = out[i];
        call.operation = op;
        if (e.contains("arg") && !readArgument(e["arg"], call.argument))
            return ctx.fail("a bound call's \"arg\" must be a bool, a 32-bit number or a text");
        ctx.deferReference(e["target"].get<std::string>(), [&call, type](GameObject* go, std::string& problem) {
            for (const auto& c : go->components()) {
                if (c->type() == type) {
                    call.target = c.get();
                    return true;
                }
            }
            problem = "bound call target has no '" + type->name + "'";
            return false;
        });
    }
    return true;
}

nlohmann::json BoundCallCodec::write(const std::vector<BoundCall>& calls) {
    nlohmann::json a = nlohmann::json::array();
    for (const auto& c : calls) {
        Component* target = c.target.get();
        a.push_back({{"target", objectPathOf(target)},
                     {"component", target && target->type() ? target->type()->name : ""},
                     {"op", c.operation ? c.operation->name : ""}});
    }
    return a;
}

}  // namespace engine
