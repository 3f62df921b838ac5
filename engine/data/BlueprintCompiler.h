#pragma once
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/data/ObjectBlueprint.h"

namespace engine {

// Turns the JSON of one object (scene entry or template file) into an
// ObjectBlueprint: checks keys, component types and field names, expands
// template instances and merges their overrides. Field values are checked
// later, when built.
class BlueprintCompiler {
public:
    // Gives the compiled root of a template by name, or nullptr (with the
    // problem in error) when it is missing or bad.
    using TemplateSource = std::function<const ObjectBlueprint*(const std::string& name, std::string& error)>;

    explicit BlueprintCompiler(TemplateSource templates) : templates_(std::move(templates)) {}

    // False with one error line "file: object path: field: problem".
    bool compile(const nlohmann::json& j, const std::string& file, const std::string& parentPath, ObjectBlueprint& out,
                 std::string& error) const;

private:
    bool compileNode(const nlohmann::json& j, const std::string& file, const std::string& path, ObjectBlueprint& out,
                     std::string& error) const;
    bool applyCommon(const nlohmann::json& j, const std::string& file, const std::string& path, ObjectBlueprint& out,
                     std::string& error) const;
    bool compileComponents(const nlohmann::json& list, const std::string& file, const std::string& path,
                           std::vector<ComponentBlueprint>& out, std::string& error) const;
    bool applyOverrides(const nlohmann::json& overrides, const std::string& file, const std::string& path,
                        ObjectBlueprint& instance, std::string& error) const;
    bool mergeComponentFields(const nlohmann::json& byType, const std::string& file, const std::string& path,
                              ObjectBlueprint& node, std::string& error) const;

    TemplateSource templates_;
};

}  // namespace engine
