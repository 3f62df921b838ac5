#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldValue.h"
#include "engine/core/Vec2.h"

namespace engine {

struct ComponentType;
struct FieldInfo;

// One field value of a component, its registration found when compiled.
struct FieldBlueprint {
    const FieldInfo* info = nullptr;
    // "Type.field", for error lines.
    std::string label;
    FieldValue value;
};

// One component of an object as written in content: its type and its
// field values in field-name order, applied through the registry when built.
struct ComponentBlueprint {
    const ComponentType* type = nullptr;
    std::vector<FieldBlueprint> fields;
    // "enabled": false in content: the component starts disabled.
    bool enabled = true;
};

// A compiled object tree from a scene or template file, with template
// instances already expanded and their overrides merged in.
struct ObjectBlueprint {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec2 position{};
    float rotation = 0.0f;
    Vec2 scale{1.0f, 1.0f};
    std::vector<ComponentBlueprint> components;
    std::vector<ObjectBlueprint> children;
    // File the node came from, for error lines.
    std::string file;
    // Root of a template instance: paths in its subtree resolve from here.
    bool instanceRoot = false;
};

}  // namespace engine
