#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/FieldRange.h"
#include "engine/core/Value.h"

namespace engine {

// One registered field: how to read it from content and write it out.
struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<bool(Component&, const nlohmann::json&, LoadContext&)> read;
    std::function<nlohmann::json(const Component&)> write;
    // Float fields only: where the value lives, so animation can write it
    // every frame without going through JSON.
    std::function<float*(Component&)> floatAddress;
};

// One operation callable by name, with an optional argument.
struct OperationInfo {
    std::string name;
    std::function<void(Component&, const Value&)> call;
};

// Everything the engine knows of a component type: the single source for
// scene loading, validation, delayed calls, messages, event bindings and
// the state dump.
struct ComponentType {
    std::string name;
    std::type_index cppType = typeid(void);
    std::function<Component*(GameObject&)> add;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Run-time state that is not a field (a body's velocity), for the dump.
    std::function<nlohmann::json(const Component&)> liveState;

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view operationName) const;
};

class ComponentRegistry {
public:
    static ComponentRegistry& instance();
    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;
    const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }
    ComponentType& add(std::string name, std::type_index type);

private:
    std::vector<std::unique_ptr<ComponentType>> types_;
};

// Builder returned by registerComponent; reads like a list:
//   static const auto reg = engine::registerComponent<Limb>("Limb")
//       .field("muscleForce", &Limb::muscleForce)
//       .op("ResetMuscleRotation", &Limb::ResetMuscleRotation);
template <class T>
class Registration {
public:
    explicit Registration(ComponentType& type) : type_(&type) {}

    // A number field takes what `range` allows (see FieldRange).
    template <class V>
    Registration& field(std::string name, V T::*member, FieldRange range = FieldRange::defaultFor<V>()) {
        type_->fields.push_back(
            {std::move(name), FieldCodec<V>::typeName(),
             [member, range](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                 V& value = static_cast<T&>(c).*member;
                 return FieldCodec<V>::read(value, j, ctx) && checkRange(value, range, ctx);
             },
             [member](const Component& c) { return FieldCodec<V>::write(static_cast<const T&>(c).*member); }});
        if constexpr (std::is_same_v<V, float>)
            type_->fields.back().floatAddress = [member](Component& c) { return &(static_cast<T&>(c).*member); };
        return *this;
    }

    Registration& op(std::string name, void (T::*fn)()) {
        type_->operations.push_back({std::move(name), [fn](Component& c, const Value&) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    template <class A>
    Registration& op(std::string name, void (T::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        type_->operations.push_back({std::move(name), [fn](Component& c, const Value& v) {
                                         (static_cast<T&>(c).*fn)(valueAs<Arg>(v));
                                     }});
        return *this;
    }

    // Adds run-time state to the state dump.
    template <class F>
    Registration& state(F fn) {
        type_->liveState = [fn](const Component& c) { return fn(static_cast<const T&>(c)); };
        return *this;
    }

private:
    template <class Arg>
    static Arg valueAs(const Value& v) {
        if (const Arg* a = std::get_if<Arg>(&v)) return *a;
        if constexpr (std::is_arithmetic_v<Arg>) {
            if (const int* i = std::get_if<int>(&v)) return Arg(*i);
            if (const float* f = std::get_if<float>(&v)) return Arg(*f);
            if (const bool* b = std::get_if<bool>(&v)) return Arg(*b);
        }
        return Arg{};
    }
    ComponentType* type_;
};

template <class T>
Registration<T> registerComponent(std::string name) {
    ComponentType& type = ComponentRegistry::instance().add(std::move(name), typeid(T));
    type.add = [](GameObject& go) -> Component* { return go.addComponent<T>(); };
    return Registration<T>(type);
}

}  // namespace engine
