#pragma once
#include <string_view>
#include <typeindex>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"

// Find-or-create of the publisher layer's single components and child
// searches by name.
class MyHelper {
public:
    // The first active T in the loaded scenes; when there is none, a new
    // object named after T's registered name with a new T, kept across
    // scene loads.
    template <class T>
    static T* Create();

    // goName (a name or slash path) among trans's direct children; else the
    // first hit searching each child in order, depth first; else nullptr.
    static engine::Transform* FindChild(const engine::Transform& trans, std::string_view goName);

    template <class T>
    static T* FindChild(const engine::Transform& trans, std::string_view childName) {
        engine::Transform* hit = FindChild(trans, childName);
        return hit ? hit->gameObject().getComponent<T>() : nullptr;
    }

private:
    static engine::GameObject* createKept(std::type_index type);
};

template <class T>
T* MyHelper::Create() {
    engine::Runtime& runtime = engine::Runtime::current();
    if (T* found = runtime.findObjectOfType<T>()) return found;
    return createKept(typeid(T))->addComponent<T>();
}
