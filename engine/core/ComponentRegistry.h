#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/FieldRange.h"
#include "engine/core/FieldValue.h"
#include "engine/core/Value.h"

namespace engine {

// One registered field: how to read it from content and write it out.
struct FieldInfo {
    std::string name;
    std::string typeName;
    std::function<bool(Component&, const FieldValue&, LoadContext&)> read;
    std::function<FieldValue(const Component&)> write;
    // Float fields only: where the value lives, so animation can write it
    // every frame without going through JSON.
    std::function<float*(Component&)> floatAddress;
    // Loads ahead of play what a value of the field names (an animator's
    // controller): run for each value when a scene setting it is compiled.
    std::function<void(const FieldValue&)> preload;
};

// One operation callable by name, with an optional argument. A listener
// operation takes the arguments an event carries instead: it is bound to
// events whose arguments match (eventSignature) and called with them; a
// call by name, which has no such arguments, only logs an error.
struct OperationInfo {
    std::string name;
    std::function<void(Component&, const Value&)> call;
    // Listener operations only: their argument list (see EventSignature)
    // and the call with an event's arguments, one pointer per argument.
    std::type_index eventSignature = typeid(void);
    std::function<void(Component&, const void* const* eventArguments)> callWithEventArguments;

    bool takesEventArguments() const { return eventSignature != typeid(void); }
};

// Everything the engine knows of a component type: the single source for
// scene loading, validation, delayed calls, messages, event bindings and
// the state dump.
struct ComponentType {
    std::string name;
    std::type_index cppType = typeid(void);
    int index = 0;  // place in the registry's list
    std::function<Component*(GameObject&)> add;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    // Run-time state that is not a field (a body's velocity), for the dump.
    std::function<FieldValue(const Component&)> liveState;

    const FieldInfo* field(std::string_view fieldName) const;
    const OperationInfo* operation(std::string_view operationName) const;
};

// Logs that a listener operation was called by name, without the event
// arguments it needs.
void reportCallWithoutEventArguments(const Component& target, const std::string& operation);

class ComponentRegistry {
public:
    static ComponentRegistry& instance();
    const ComponentType* find(std::string_view name) const;
    const ComponentType* find(std::type_index type) const;
    const std::vector<std::unique_ptr<ComponentType>>& types() const { return types_; }
    ComponentType& add(std::string name, std::type_index type);

private:
    std::vector<std::unique_ptr<ComponentType>> types_;
    // Every component an object gets is looked up by its C++ type, and
    // content names types by name: both are indexed (the first one
    // registered under a key wins, as in registration order).
    std::unordered_map<std::type_index, const ComponentType*> byType_;
    std::map<std::string, const ComponentType*, std::less<>> byName_;
};

// Builder returned by registerComponent; reads like a list:
//   static const auto limbRegistration = engine::registerComponent<Limb>("Limb")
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
             [member, range](Component& c, const FieldValue& j, LoadContext& ctx) {
                 V& value = static_cast<T&>(c).*member;
                 return FieldCodec<V>::read(value, j, ctx) && checkRange(value, range, ctx);
             },
             [member](const Component& c) { return FieldCodec<V>::write(static_cast<const T&>(c).*member); }});
        if constexpr (std::is_same_v<V, float>)
            type_->fields.back().floatAddress = [member](Component& c) { return &(static_cast<T&>(c).*member); };
        return *this;
    }

    // Gives the field registered last a preload (see FieldInfo::preload).
    Registration& preload(std::function<void(const FieldValue&)> fn) {
        type_->fields.back().preload = std::move(fn);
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

    // An operation that takes an event's arguments, for bindings in content
    // on events of the same argument list:
    //   .listener("spawnBlood", &PlayerHealth::spawnBlood)
    template <class... Args>
    Registration& listener(std::string name, void (T::*fn)(Args...)) {
        OperationInfo info;
        info.name = std::move(name);
        info.call = [opName = info.name](Component& c, const Value&) { reportCallWithoutEventArguments(c, opName); };
        info.eventSignature = typeid(EventSignature<Args...>);
        info.callWithEventArguments = [fn](Component& c, const void* const* args) {
            callWith(static_cast<T&>(c), fn, args, std::index_sequence_for<Args...>{});
        };
        type_->operations.push_back(std::move(info));
        return *this;
    }

    // Adds run-time state to the state dump.
    template <class F>
    Registration& state(F fn) {
        type_->liveState = [fn](const Component& c) { return fn(static_cast<const T&>(c)); };
        return *this;
    }

private:
    template <class... Args, size_t... I>
    static void callWith(T& target, void (T::*fn)(Args...), const void* const* args, std::index_sequence<I...>) {
        (target.*fn)(*static_cast<std::remove_reference_t<Args>*>(const_cast<void*>(args[I]))...);
    }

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
