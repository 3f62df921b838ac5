/*
 * Keeps the registered component types and finds them by C++ type or by name, and finds a type's
 * fields and operations by a linear search. Registration appends an entry to types_, which owns
 * it, and indexes that same entry in both maps. A lookup that finds nothing gives nullptr, which
 * callers must check.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

const FieldInfo* ComponentType::field(std::string_view fieldName) const {
    for (const auto& f : fields) {
        if (f.name == fieldName) return &f;
    }
    return nullptr;
}

const OperationInfo* ComponentType::operation(std::string_view operationName) const {
    for (const auto& o : operations) {
        if (o.name == operationName) return &o;
    }
    return nullptr;
}

void reportCallWithoutEventArguments(const Component& target, const std::string& operation) {
    Log::error("'" + operation + "' on " + target.gameObject().path() +
               " takes the arguments of an event and cannot be called by name");
}

ComponentRegistry& ComponentRegistry::instance() {
    // Built on first use, so registrations made by static initialisers in other files find it
    // ready whatever order they run in.
    static ComponentRegistry registry;
    return registry;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it != byName_.end() ? it->second : nullptr;
}

const ComponentType* ComponentRegistry::find(std::type_index type) const {
    const auto it = byType_.find(type);
    return it != byType_.end() ? it->second : nullptr;
}

ComponentType& ComponentRegistry::add(std::string name, std::type_index type) {
    // Each type has its own heap allocation, so the pointers in both maps and the returned
    // reference stay valid when types_ grows.
    types_.push_back(std::make_unique<ComponentType>());
    ComponentType& t = *types_.back();
    t.name = std::move(name);
    t.cppType = type;
    t.index = int(types_.size()) - 1;
    byType_.emplace(type, &t);
    byName_.emplace(t.name, &t);
    return t;
}

}  // namespace engine
