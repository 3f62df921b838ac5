#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonRead.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {

class GameObject;
class Component;

// How a field type is read from content and written to the state dump.
// Specialise for new field types next to the type's definition:
//   static const char* typeName();
//   static bool read(V& out, const nlohmann::json& j, LoadContext& ctx);
//   static nlohmann::json write(const V& v);
template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static const char* typeName() { return "bool"; }
    static bool read(bool& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_boolean()) return ctx.fail("expected true or false");
        out = j.get<bool>();
        return true;
    }
    static nlohmann::json write(bool v) { return v; }
};

template <>
struct FieldCodec<int> {
    static const char* typeName() { return "int"; }
    static bool read(int& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!readInt(j, out)) return ctx.fail("expected a whole number from -2147483648 to 2147483647");
        return true;
    }
    static nlohmann::json write(int v) { return v; }
};

template <>
struct FieldCodec<float> {
    static const char* typeName() { return "float"; }
    static bool read(float& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!readFloat(j, out)) return ctx.fail("expected a finite number");
        return true;
    }
    static nlohmann::json write(float v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static const char* typeName() { return "text"; }
    static bool read(std::string& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_string()) return ctx.fail("expected a text");
        out = j.get<std::string>();
        return true;
    }
    static nlohmann::json write(const std::string& v) { return v; }
};

// [x, y]
template <>
struct FieldCodec<Vec2> {
    static const char* typeName() { return "vec2"; }
    static bool read(Vec2& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array() || j.size() != 2 || !readFloat(j[0], out.x) || !readFloat(j[1], out.y))
            return ctx.fail("expected [x, y] of finite numbers");
        return true;
    }
    static nlohmann::json write(Vec2 v) { return nlohmann::json::array({v.x, v.y}); }
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <>
struct FieldCodec<Color> {
    static const char* typeName() { return "color"; }
    static bool read(Color& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json write(const Color& c);
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static std::string typeName() { return std::string("list of ") + FieldCodec<V>::typeName(); }
    static bool read(std::vector<V>& out, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array()) return ctx.fail("expected a list");
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<V>::read(out[i], j[i], ctx)) return false;
        }
        return true;
    }
    static nlohmann::json write(const std::vector<V>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const V& e : v) a.push_back(FieldCodec<V>::write(e));
        return a;
    }
};

// Slash path of an object for the state dump ("" when empty).
std::string objectPathOf(const GameObject* object);
std::string objectPathOf(const Component* component);

// An object reference: a path, or null.
template <>
struct FieldCodec<Ref<GameObject>> {
    static const char* typeName() { return "object"; }
    static bool read(Ref<GameObject>& out, const nlohmann::json& j, LoadContext& ctx) {
        out.reset();
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return true;
        if (!j.is_string()) return ctx.fail("expected an object path");
        ctx.deferReference(j.get<std::string>(), [&out](GameObject* go, std::string&) {
            out = go;
            return true;
        });
        return true;
    }
    static nlohmann::json write(const Ref<GameObject>& r);
};

// A component reference: the path of the object that carries it.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static const char* typeName() { return "component"; }
    static bool read(Ref<T>& out, const nlohmann::json& j, LoadContext& ctx) {
        out.reset();
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return true;
        if (!j.is_string()) return ctx.fail("expected the path of an object with the component");
        ctx.deferReference(j.get<std::string>(), [&out](GameObject* go, std::string& problem) {
            T* c = go->getComponent<T>();
            if (!c) {
                problem = "object has no component of the referenced type";
                return false;
            }
            out = c;
            return true;
        });
        return true;
    }
    static nlohmann::json write(const Ref<T>& r) { return objectPathOf(r.get()); }
};

// Calls bound in content:
//   [{"target": "Canvas/Menu", "component": "MenuScript", "op": "play", "arg": 2}]
struct BoundCallCodec {
    static bool read(std::vector<BoundCall>& out, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json write(const std::vector<BoundCall>& calls);
};

template <class... Args>
struct FieldCodec<Event<Args...>> {
    static const char* typeName() { return "event"; }
    static bool read(Event<Args...>& out, const nlohmann::json& j, LoadContext& ctx) {
        return BoundCallCodec::read(out.boundCalls(), j, ctx);
    }
    static nlohmann::json write(const Event<Args...>& e) { return BoundCallCodec::write(e.boundCalls()); }
};

}  // namespace engine
