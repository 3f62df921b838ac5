#pragma once
#include "engine/core/GameObject.h"

// Objects a component references in content may be left unset.
namespace OptionalObject {

// Shows or hides the object when one is set; an unset one is left alone.
inline void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace OptionalObject
