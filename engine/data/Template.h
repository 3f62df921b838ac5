/*
 * Pairs a named object tree with the reference type that content fields use to point at it. In
 * field data a reference is the template's name; in memory it is a plain pointer.
 */
#pragma once
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/data/ObjectBlueprint.h"

namespace engine {

// A clonable object tree loaded from content/templates/<name>.json.
class Template {
public:
    Template(std::string name, ObjectBlueprint root) : name_(std::move(name)), root_(std::move(root)) {}
    const std::string& name() const { return name_; }
    const ObjectBlueprint& root() const { return root_; }

private:
    std::string name_;
    ObjectBlueprint root_;
};

// A template chosen in content by name ("bullet").
struct TemplateRef {
    // Not owned, so the template must outlive the reference; null means none is chosen.
    const Template* target = nullptr;
    explicit operator bool() const { return target != nullptr; }
};

template <>
struct FieldCodec<TemplateRef> {
    static const char* typeName() { return "template"; }
    static bool read(TemplateRef& out, const FieldValue& j, LoadContext& ctx);
    // An unset reference writes a default FieldValue, not an empty name.
    static FieldValue write(const TemplateRef& t) { return t.target ? FieldValue(t.target->name()) : FieldValue(); }
};

}  // namespace engine
