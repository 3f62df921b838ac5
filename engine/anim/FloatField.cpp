/*
 * Binds to a float field by name once, then reads and writes it through the registry's address
 * function. resolve goes from object to component type to field to the component on that object,
 * and sets its two members only when all four are found, so a failure keeps the earlier binding.
 */
#include "engine/anim/FloatField.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

bool FloatField::resolve(GameObject& root, std::string_view path, std::string_view type, std::string_view field,
                         std::string& error) {
    Transform* at = path.empty() || path == "." ? &root.transform() : root.transform().find(path);
    if (!at) {
        error = "no object '" + std::string(path) + "'";
        return false;
    }
    const ComponentType* componentType = ComponentRegistry::instance().find(type);
    if (!componentType) {
        error = "no component type '" + std::string(type) + "'";
        return false;
    }
    const FieldInfo* info = componentType->field(field);
    if (!info || !info->floatAddress) {
        error = "'" + std::string(type) + "' has no float field '" + std::string(field) + "'";
        return false;
    }
    for (const auto& c : at->gameObject().components()) {
        // Takes the first component whose type matches exactly; further ones of that type on the
        // object are not reached.
        if (c->type() == componentType) {
            target_ = c.get();
            field_ = info;
            return true;
        }
    }
    error = "'" + at->gameObject().path() + "' has no " + std::string(type);
    return false;
}

void FloatField::set(float value) const {
    if (Component* c = target_.get()) *field_->floatAddress(*c) = value;
}

// A component that is gone reads as 0, so use live() to tell that from a real zero.
float FloatField::get() const {
    Component* c = target_.get();
    return c ? *field_->floatAddress(*c) : 0.0f;
}

}  // namespace engine
