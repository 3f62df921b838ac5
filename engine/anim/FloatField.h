#pragma once
#include <string>
#include <string_view>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
struct FieldInfo;

// A float field of a component reached by object path, component type and
// field name, resolved once (animation tracks write through it every frame
// with no look-ups). Reads and writes go straight to the field's address
// that the component registry gives for float fields.
class FloatField {
public:
    // Finds `path` below root ("" or "." is root itself), the registered
    // component `type` on it and its float field `field`. False with the
    // problem in `error` when any is missing.
    bool resolve(GameObject& root, std::string_view path, std::string_view type, std::string_view field,
                 std::string& error);

    // Whether the component still exists.
    bool live() const { return target_.get() != nullptr; }
    void set(float value) const;
    float get() const;

private:
    Ref<Component> target_;
    const FieldInfo* field_ = nullptr;
};

}  // namespace engine
