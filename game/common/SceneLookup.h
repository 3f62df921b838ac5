#pragma once
#include "engine/core/GameObject.h"

// Lookups shared by weapons, hazards and assist zones.
namespace SceneLookup {

// The fighter's health (or any component of the top object) from one of its
// limbs: the parent of the parent of the limb's object.
template <class T>
T* fromLimbOwner(const engine::GameObject& limb) {
    engine::Transform* root = limb.transform().parent();
    engine::Transform* top = root ? root->parent() : nullptr;
    return top ? top->gameObject().getComponent<T>() : nullptr;
}

// A component on the root object of the hierarchy the object is in.
template <class T>
T* onRoot(engine::GameObject& object) {
    return object.transform().root().gameObject().getComponent<T>();
}

}  // namespace SceneLookup
