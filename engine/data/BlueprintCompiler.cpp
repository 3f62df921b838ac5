/*
 * Compiles the JSON tree of one object into a blueprint tree by recursive descent. compile works
 * out the path for error lines and hands over to compileNode, which starts from an empty blueprint
 * or a copy of a template, merges the overrides into that copy and then lets applyCommon lay the
 * entry's own keys on top; children go back through compile. The first problem ends the whole
 * descent: it is written to error, false is passed up, and out may then be half filled and must
 * not be used.
 */
#include "engine/data/BlueprintCompiler.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldRange.h"
#include "engine/core/FieldValueJson.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ProjectSettings.h"

namespace engine {
namespace {

// Keys outside these sets are refused, so a misspelt one becomes an error instead of being
// ignored. An object entry has no addComponents, since its components list is itself appended; an
// override has both, because its components key changes what the template already has.
const std::set<std::string> kObjectKeys = {"name", "tag", "layer", "active", "position", "rotation",
                                           "scale", "components", "children", "template", "overrides", "_comment"};
const std::set<std::string> kOverrideKeys = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                             "components", "addComponents", "children", "_comment"};

// Returns false in every case, so a check can report and leave in one statement. With file a.json,
// path Root/Arm and field tag the line starts with a.json: Root/Arm: tag: and the message follows;
// an empty field drops its part.
bool failAt(std::string& error, const std::string& file, const std::string& path, const std::string& field,
            const std::string& message) {
    error = file + ": " + (path.empty() ? "<root>" : path) + (field.empty() ? "" : ": " + field) + ": " + message;
    return false;
}

std::string childPath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

// Sets a field's value, replacing an earlier one; fields stay in name order.
void setField(ComponentBlueprint& component, const FieldInfo& info, const nlohmann::json& value) {
    // The binary search relies on the list being sorted by field name, which inserting at the
    // found place keeps: with a and c present, b lands between them. A field set by a template and
    // then by an override is found again here and overwritten.
    auto at = std::lower_bound(component.fields.begin(), component.fields.end(), info.name,
                               [](const FieldBlueprint& f, const std::string& name) { return f.info->name < name; });
    // Compares the address of the field description, so a component type must hand out the same
    // FieldInfo for the same name each time. insert may move the list, hence the new iterator.
    if (at == component.fields.end() || at->info != &info)
        at = component.fields.insert(at, FieldBlueprint{&info, component.type->name + "." + info.name, {}});
    at->value = fieldValueFromJson(value);
}

// Largest magnitude of an object's scale: with the largest collider it still
// keeps shapes within what the physics handles.
constexpr double kMaxScale = 1000.0;

// Reads into a local first, so out keeps its earlier value when the check fails.
bool readVec2(const nlohmann::json& j, const FieldRange& range, Vec2& out) {
    Vec2 v;
    if (!j.is_array() || j.size() != 2 || !readFloat(j[0], v.x) || !readFloat(j[1], v.y)) return false;
    if (!range.contains(v.x) || !range.contains(v.y)) return false;
    out = v;
    return true;
}

// Walks down by child names from root, the first child winning where names repeat; an empty path
// or . gives root itself. For Arm/Hand the first round takes Arm and sets start to 4, the second
// takes Hand and sets start to the length 8, which ends the loop. The result points into a
// children vector and goes stale when that vector grows.
ObjectBlueprint* findNode(ObjectBlueprint& root, const std::string& relPath) {
    ObjectBlueprint* node = &root;
    size_t start = 0;
    while (start < relPath.size()) {
        size_t slash = relPath.find('/', start);
        std::string head = relPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? relPath.size() : slash + 1;
        if (head.empty() || head == ".") continue;
        ObjectBlueprint* next = nullptr;
        for (auto& c : node->children) {
            if (c.name == head) {
                next = &c;
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

}  // namespace

bool BlueprintCompiler::compile(const nlohmann::json& j, const std::string& file, const std::string& parentPath,
                           ObjectBlueprint& out, std::string& error) const {
    // Read leniently, because here the name only serves the error path; a name of the wrong type
    // is reported by applyCommon later.
    std::string name = j.is_object() && j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
    return compileNode(j, file, childPath(parentPath, name), out, error);
}

bool BlueprintCompiler::compileNode(const nlohmann::json& j, const std::string& file, const std::string& path,
                               ObjectBlueprint& out, std::string& error) const {
    if (!j.is_object()) return failAt(error, file, path, "", "an object entry must be a JSON object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!kObjectKeys.count(it.key())) return failAt(error, file, path, it.key(), "unknown key");
    }
    if (j.contains("template")) {
        if (!j["template"].is_string()) return failAt(error, file, path, "template", "expected a template name");
        std::string problem;
        const ObjectBlueprint* base = templates_(j["template"].get<std::string>(), problem);
        if (!base) return failAt(error, file, path, "template", problem);
        // A copy, so that the overrides change this instance and leave the shared template as it
        // was for its other users.
        out = *base;
        out.instanceRoot = true;
        // Overrides come before the entry's own keys, which therefore win: with tag A under the .
        // override and tag B on the entry, the instance gets B.
        if (j.contains("overrides")) {
            if (!applyOverrides(j["overrides"], file, path, out, error)) return false;
        }
    } else {
        if (j.contains("overrides")) return failAt(error, file, path, "overrides", "only a template instance has overrides");
        out = ObjectBlueprint{};
        out.file = file;
    }
    if (!j.contains("name") && !j.contains("template")) return failAt(error, file, path, "name", "missing");
    return applyCommon(j, file, path, out, error);
}

// Changes just the properties whose keys are present, so the same code serves a fresh object, an
// instance copied from a template and a node named by an override. Components and children are
// added to those already there and do not replace them.
bool BlueprintCompiler::applyCommon(const nlohmann::json& j, const std::string& file, const std::string& path,
                               ObjectBlueprint& out, std::string& error) const {
    const ProjectSettings& project = ProjectSettings::current();
    if (j.contains("name")) {
        if (!j["name"].is_string() || j["name"].get<std::string>().empty())
            return failAt(error, file, path, "name", "expected a non-empty text");
        out.name = j["name"].get<std::string>();
    }
    if (j.contains("tag")) {
        if (!j["tag"].is_string()) return failAt(error, file, path, "tag", "expected a text");
        std::string tag = j["tag"].get<std::string>();
        if (!project.hasTag(tag)) return failAt(error, file, path, "tag", "unknown tag '" + tag + "'");
        out.tag = tag;
    }
    if (j.contains("layer")) {
        const auto& l = j["layer"];
        int layer = -1;
        // A layer is given by name or by number. A value that cannot be read as a number becomes
        // -1, which the range check below refuses just as it refuses 32.
        if (l.is_string()) layer = project.layerOf(l.get<std::string>());
        else if (!readInt(l, layer)) layer = -1;
        if (layer < 0 || layer > 31) return failAt(error, file, path, "layer", "unknown layer " + quotedForLog(l.dump(), 60));
        out.layer = layer;
    }
    if (j.contains("active")) {
        if (!j["active"].is_boolean()) return failAt(error, file, path, "active", "expected true or false");
        out.active = j["active"].get<bool>();
    }
    if (j.contains("position") && !readVec2(j["position"], FieldRange::world(), out.position))
        return failAt(error, file, path, "position", "expected [x, y] " + FieldRange::world().describe());
    if (j.contains("rotation") &&
        !(readFloat(j["rotation"], out.rotation) && FieldRange::any().contains(out.rotation)))
        return failAt(error, file, path, "rotation", "expected degrees " + FieldRange::any().describe());
    const FieldRange scales = FieldRange::between(-kMaxScale, kMaxScale);
    if (j.contains("scale") && !readVec2(j["scale"], scales, out.scale))
        return failAt(error, file, path, "scale", "expected [x, y] " + scales.describe());
    const char* componentsKey = j.contains("addComponents") ? "addComponents" : "components";
    if (j.contains(componentsKey) && (j[componentsKey].is_array())) {
        // Compiled apart and then appended, so an instance keeps the template's components, in
        // their order, ahead of the new ones.
        std::vector<ComponentBlueprint> extra;
        if (!compileComponents(j[componentsKey], file, path, extra, error)) return false;
        for (auto& c : extra) out.components.push_back(std::move(c));
    } else if (j.contains("components") && !j["components"].is_object()) {
        return failAt(error, file, path, "components", "expected a list of components");
    }
    if (j.contains("children")) {
        if (!j["children"].is_array()) return failAt(error, file, path, "children", "expected a list");
        for (const auto& c : j["children"]) {
            ObjectBlueprint child;
            if (!compile(c, file, path, child, error)) return false;
            out.children.push_back(std::move(child));
        }
    }
    return true;
}

bool BlueprintCompiler::compileComponents(const nlohmann::json& list, const std::string& file, const std::string& path,
                                     std::vector<ComponentBlueprint>& out, std::string& error) const {
    for (const auto& c : list) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return failAt(error, file, path, "components", "each component needs a \"type\"");
        std::string typeName = c["type"].get<std::string>();
        const ComponentType* type = ComponentRegistry::instance().find(typeName);
        if (!type) return failAt(error, file, path, typeName, "unknown component");
        ComponentBlueprint blueprint;
        blueprint.type = type;
        for (auto it = c.begin(); it != c.end(); ++it) {
            if (it.key() == "type" || it.key() == "_comment") continue;
            if (it.key() == "enabled") {
                if (!it.value().is_boolean()) return failAt(error, file, path, typeName + ".enabled", "expected true or false");
                blueprint.enabled = it.value().get<bool>();
                continue;
            }
            const FieldInfo* field = type->field(it.key());
            if (!field) return failAt(error, file, path, typeName + "." + it.key(), "unknown field");
            setField(blueprint, *field, it.value());
        }
        out.push_back(std::move(blueprint));
    }
    return true;
}

// Changes components the node already has: fields not named keep the template's values, and adding
// a component takes addComponents instead. Where a node has two components of one type, the first
// one gets the change.
bool BlueprintCompiler::mergeComponentFields(const nlohmann::json& byType, const std::string& file, const std::string& path,
                                        ObjectBlueprint& node, std::string& error) const {
    if (!byType.is_object()) return failAt(error, file, path, "components", "expected {\"Type\": {fields}}");
    for (auto it = byType.begin(); it != byType.end(); ++it) {
        ComponentBlueprint* target = nullptr;
        for (auto& c : node.components) {
            if (c.type->name == it.key()) {
                target = &c;
                break;
            }
        }
        if (!target) return failAt(error, file, path, it.key(), "the template object has no such component");
        if (!it.value().is_object()) return failAt(error, file, path, it.key(), "expected an object of fields");
        for (auto f = it.value().begin(); f != it.value().end(); ++f) {
            if (f.key() == "enabled") {
                if (!f.value().is_boolean()) return failAt(error, file, path, it.key() + ".enabled", "expected true or false");
                target->enabled = f.value().get<bool>();
                continue;
            }
            const FieldInfo* field = target->type->field(f.key());
            if (!field) return failAt(error, file, path, it.key() + "." + f.key(), "unknown field");
            setField(*target, *field, f.value());
        }
    }
    return true;
}

bool BlueprintCompiler::applyOverrides(const nlohmann::json& overrides, const std::string& file, const std::string& path,
                                  ObjectBlueprint& instance, std::string& error) const {
    if (!overrides.is_object()) return failAt(error, file, path, "overrides", "expected {\"path\": {...}}");
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        std::string where = childPath(path, it.key() == "." ? "" : it.key());
        // Looked up again for each key, against the tree as the earlier keys left it: a name they
        // changed or children they added already count, and a pointer kept from before could be
        // stale.
        ObjectBlueprint* node = findNode(instance, it.key());
        if (!node) return failAt(error, file, path, "overrides", "no object '" + it.key() + "' in the template");
        const auto& o = it.value();
        if (!o.is_object()) return failAt(error, file, where, "overrides", "expected an object");
        for (auto k = o.begin(); k != o.end(); ++k) {
            if (!kOverrideKeys.count(k.key())) return failAt(error, file, where, k.key(), "unknown override key");
        }
        node->file = file;
        if (o.contains("components") && !mergeComponentFields(o["components"], file, where, *node, error)) return false;
        // applyCommon takes components as a list to append, so it gets a copy without the key that
        // was merged just above; addComponents stays in and is appended there.
        nlohmann::json common = o;
        common.erase("components");
        if (!applyCommon(common, file, where, *node, error)) return false;
    }
    return true;
}

}  // namespace engine
