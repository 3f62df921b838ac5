#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/data/ObjectSpec.h"

namespace engine {

// Turns the JSON of one object (scene entry or template file) into an
// ObjectSpec: checks keys, component types and field names, expands
// template instances and merges their overrides. Field values are checked
// later, when built.
class SpecCompiler {
public:
    // Gives the compiled root of a template by name, or nullptr (with the
    // problem in error) when it is missing or bad.
    using TemplateSource = std::function<const ObjectSpec*(const std::string& name, std::string& error)>;

    explicit SpecCompiler(TemplateSource templates) : templates_(std::move(templates)) {}

    // False with one error line "file: object path: field: problem".
    bool compile(const nlohmann::json& j, const std::string& file, const std::string& parentPath, ObjectSpec& out,
                 std::string& error) const;

private:
    bool compileNode(const nlohmann::json& j, const std::string& file, const std::string& path, ObjectSpec& out,
                     std::string& error) const;
    bool applyCommon(const nlohmann::json& j, const std::string& file, const std::string& path, ObjectSpec& out,
                     std::string& error) const;
    bool compileComponents(const nlohmann::json& list, const std::string& file, const std::string& path,
                           std::vector<ComponentSpec>& out, std::string& error) const;
    bool applyOverrides(const nlohmann::json& overrides, const std::string& file, const std::string& path,
                        ObjectSpec& instance, std::string& error) const;
    bool mergeComponentFields(const nlohmann::json& byType, const std::string& file, const std::string& path,
                              ObjectSpec& node, std::string& error) const;

    TemplateSource templates_;
};

}  // namespace engine
