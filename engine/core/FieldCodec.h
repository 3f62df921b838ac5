#pragma once
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/FieldValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {

class GameObject;
class Component;

// How a field type is read from content (already decoded into a
// FieldValue when the scene or template was compiled) and written to the
// state dump. Specialise for new field types next to the type's definition:
//   static const char* typeName();
//   static bool read(V& out, const FieldValue& j, LoadContext& ctx);
//   static FieldValue write(const V& v);
template <class V, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static const char* typeName() { return "bool"; }
    static bool read(bool& out, const FieldValue& j, LoadContext& ctx) {
        if (!j.isBool()) return ctx.fail("expected true or false");
        out = j.asBool();
        return true;
    }
    static FieldValue write(bool v) { return v; }
};

template <>
struct FieldCodec<int> {
    static const char* typeName() { return "int"; }
    static bool read(int& out, const FieldValue& j, LoadContext& ctx) {
        if (!readInt(j, out)) return ctx.fail("expected a whole number from -2147483648 to 2147483647");
        return true;
    }
    static FieldValue write(int v) { return v; }
};

template <>
struct FieldCodec<float> {
    static const char* typeName() { return "float"; }
    static bool read(float& out, const FieldValue& j, LoadContext& ctx) {
        if (!readFloat(j, out)) return ctx.fail("expected a finite number");
        return true;
    }
    static FieldValue write(float v) { return v; }
};

template <>
struct FieldCodec<std::string> {
    static const char* typeName() { return "text"; }
    static bool read(std::string& out, const FieldValue& j, LoadContext& ctx) {
        if (!j.isText()) return ctx.fail("expected a text");
        out = j.text();
        return true;
    }
    static FieldValue write(const std::string& v) { return v; }
};

// [x, y]
template <>
struct FieldCodec<Vec2> {
    static const char* typeName() { return "vec2"; }
    static bool read(Vec2& out, const FieldValue& j, LoadContext& ctx) {
        if (!j.isList() || j.size() != 2 || !readFloat(j[0], out.x) || !readFloat(j[1], out.y))
            return ctx.fail("expected [x, y] of finite numbers");
        return true;
    }
    static FieldValue write(Vec2 v) { return FieldValue::list({v.x, v.y}); }
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <>
struct FieldCodec<Color> {
    static const char* typeName() { return "color"; }
    static bool read(Color& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(const Color& c);
};

// Any allocator, so pooled lists (PoolVector) read and write the same way.
template <class V, class A>
struct FieldCodec<std::vector<V, A>> {
    static std::string typeName() { return std::string("list of ") + FieldCodec<V>::typeName(); }
    static bool read(std::vector<V, A>& out, const FieldValue& j, LoadContext& ctx) {
        if (!j.isList()) return ctx.fail("expected a list");
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<V>::read(out[i], j[i], ctx)) return false;
        }
        return true;
    }
    static FieldValue write(const std::vector<V, A>& v) {
        FieldValue::List a;
        a.reserve(v.size());
        for (const V& e : v) a.push_back(FieldCodec<V>::write(e));
        return FieldValue::list(std::move(a));
    }
};

// Slash path of an object for the state dump ("" when empty).
std::string objectPathOf(const GameObject* object);
std::string objectPathOf(const Component* component);

// An object reference: a path, or null.
template <>
struct FieldCodec<Ref<GameObject>> {
    static const char* typeName() { return "object"; }
    static bool read(Ref<GameObject>& out, const FieldValue& j, LoadContext& ctx) {
        out.reset();
        if (j.isNull() || (j.isText() && j.text().empty())) return true;
        if (!j.isText()) return ctx.fail("expected an object path");
        ctx.deferReference(j.text(), [&out](GameObject* go, std::string&) {
            out = go;
            return true;
        });
        return true;
    }
    static FieldValue write(const Ref<GameObject>& r);
};

// A component reference: the path of the object that carries it.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static const char* typeName() { return "component"; }
    static bool read(Ref<T>& out, const FieldValue& j, LoadContext& ctx) {
        out.reset();
        if (j.isNull() || (j.isText() && j.text().empty())) return true;
        if (!j.isText()) return ctx.fail("expected the path of an object with the component");
        ctx.deferReference(j.text(), [&out](GameObject* go, std::string& problem) {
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
    static FieldValue write(const Ref<T>& r) { return objectPathOf(r.get()); }
};

// Calls bound in content:
//   [{"target": "Canvas/Menu", "component": "MenuScript", "op": "play", "arg": 2}]
// A listener operation (registered with Registration::listener) takes the
// event's own arguments and no "arg"; its argument list must be the
// event's (eventSignature), or the binding is refused.
struct BoundCallCodec {
    static bool read(std::vector<BoundCall>& out, const FieldValue& j, LoadContext& ctx,
                     std::type_index eventSignature);
    static FieldValue write(const std::vector<BoundCall>& calls);
};

template <class... Args>
struct FieldCodec<Event<Args...>> {
    static const char* typeName() { return "event"; }
    static bool read(Event<Args...>& out, const FieldValue& j, LoadContext& ctx) {
        return BoundCallCodec::read(out.boundCalls(), j, ctx, typeid(EventSignature<Args...>));
    }
    static FieldValue write(const Event<Args...>& e) { return BoundCallCodec::write(e.boundCalls()); }
};

}  // namespace engine
