#include "game/publisher/MyHelper.h"

#include <string>

namespace {

std::string registeredName(std::type_index type) {
    const engine::ComponentType* registered = engine::ComponentRegistry::instance().find(type);
    return registered ? registered->name : type.name();
}

}  // namespace

engine::Transform* MyHelper::FindChild(const engine::Transform& trans, std::string_view goName) {
    if (engine::Transform* direct = trans.find(goName)) return direct;
    for (engine::GameObject* child : trans.children()) {
        if (engine::Transform* hit = FindChild(child->transform(), goName)) return hit;
    }
    return nullptr;
}

engine::GameObject* MyHelper::createKept(std::type_index type) {
    engine::Runtime& runtime = engine::Runtime::current();
    engine::GameObject* object = runtime.createObject(registeredName(type));
    runtime.keepAcrossLoads(object);
    return object;
}
