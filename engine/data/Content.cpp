#include "engine/data/Content.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/data/BlueprintCompiler.h"
#include "engine/platform/FileReader.h"

namespace engine {
namespace {

Content* gCurrent = nullptr;

bool readJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error) {
    std::string text;
    std::string problem;
    if (!FileReader::readText(path.string(), text, problem)) {
        error = path.generic_string() + ": cannot be read";
        return false;
    }
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        error = path.generic_string() + ": not valid JSON (byte " + std::to_string(e.byte) + ")";
        return false;
    }
    return true;
}

bool validName(const std::string& name) {
    // Names become file names: keep them inside the content folder.
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

bool readLayerPairs(const nlohmann::json& j, const ProjectSettings& p, CollisionMatrix& m, const std::string& where,
                    std::string& error) {
    if (!j.is_array()) {
        error = where + ": expected a list of [layer, layer] pairs";
        return false;
    }
    for (const auto& pair : j) {
        int l[2] = {-1, -1};
        for (int k = 0; k < 2 && pair.is_array() && pair.size() == 2; ++k) {
            const auto& v = pair[size_t(k)];
            l[k] = v.is_string() ? p.layerOf(v.get<std::string>()) : v.is_number_integer() ? v.get<int>() : -1;
        }
        if (l[0] < 0 || l[0] > 31 || l[1] < 0 || l[1] > 31) {
            error = where + ": bad layer pair " + pair.dump();
            return false;
        }
        m.set(l[0], l[1], false);
    }
    return true;
}

}  // namespace

Content::Content(std::filesystem::path folder) : folder_(std::move(folder)) {}

Content::~Content() {
    if (gCurrent == this) gCurrent = nullptr;
}

Content* Content::current() { return gCurrent; }
void Content::makeCurrent() { gCurrent = this; }

bool Content::loadProject(std::string& error) {
    nlohmann::json j;
    const std::string file = (folder_ / "project.json").generic_string();
    if (!readJsonFile(folder_ / "project.json", j, error)) return false;
    ProjectSettings p;
    p.layerNames[0] = "Default";
    p.layerNames[2] = "Ignore Raycast";
    try {
        if (j.contains("layers")) {
            for (auto it = j["layers"].begin(); it != j["layers"].end(); ++it) {
                int n = std::stoi(it.key());
                if (n < 0 || n > 31 || !it.value().is_string()) {
                    error = file + ": layers: bad entry '" + it.key() + "'";
                    return false;
                }
                p.layerNames[size_t(n)] = it.value().get<std::string>();
            }
        }
        if (j.contains("tags")) p.tags = j["tags"].get<std::vector<std::string>>();
        if (j.contains("ignore2d") && !readLayerPairs(j["ignore2d"], p, p.matrix2d, file + ": ignore2d", error))
            return false;
        if (j.contains("ignore3d") && !readLayerPairs(j["ignore3d"], p, p.matrix3d, file + ": ignore3d", error))
            return false;
        if (j.contains("gravity")) {
            auto g = j["gravity"].get<std::vector<float>>();
            if (g.size() != 2) {
                error = file + ": gravity: expected [x, y]";
                return false;
            }
            p.gravity = {g[0], g[1]};
        }
        if (j.contains("fixedStep")) p.fixedStep = j["fixedStep"].get<double>();
        if (j.contains("buildList")) p.buildList = j["buildList"].get<std::vector<std::string>>();
        if (j.contains("sortingLayers")) p.sortingLayers = j["sortingLayers"].get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        error = file + ": " + e.what();
        return false;
    }
    if (p.fixedStep <= 0.0) {
        error = file + ": fixedStep: must be above 0";
        return false;
    }
    buildList_ = p.buildList;
    ProjectSettings::current() = std::move(p);
    return true;
}

std::string Content::sceneAt(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= int(buildList_.size())) return {};
    return buildList_[size_t(buildIndex)];
}

int Content::buildIndexOf(const std::string& name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : int(it - buildList_.begin());
}

const ObjectBlueprint* Content::templateBlueprint(const std::string& name, std::string& error) const {
    if (auto it = templates_.find(name); it != templates_.end()) return &it->second->root();
    if (auto it = templateErrors_.find(name); it != templateErrors_.end()) {
        error = it->second;
        return nullptr;
    }
    if (!validName(name)) {
        error = "bad template name '" + name + "'";
        return nullptr;
    }
    if (std::find(compiling_.begin(), compiling_.end(), name) != compiling_.end()) {
        error = "template '" + name + "' contains itself";
        return nullptr;
    }
    const std::filesystem::path path = folder_ / "templates" / (name + ".json");
    if (!FileReader::exists(path.string())) {
        error = "unknown template '" + name + "'";
        return nullptr;
    }
    nlohmann::json j;
    if (!readJsonFile(path, j, error)) {
        templateErrors_[name] = error;
        return nullptr;
    }
    compiling_.push_back(name);
    BlueprintCompiler compiler([this](const std::string& n, std::string& e) { return templateBlueprint(n, e); });
    ObjectBlueprint root;
    bool ok = compiler.compile(j, path.generic_string(), "", root, error);
    compiling_.pop_back();
    if (!ok) {
        templateErrors_[name] = error;
        return nullptr;
    }
    root.instanceRoot = true;
    auto& slot = templates_[name];
    slot = std::make_unique<Template>(name, std::move(root));
    return &slot->root();
}

const Template* Content::findTemplate(const std::string& name) const {
    std::string error;
    if (!templateBlueprint(name, error)) return nullptr;
    return templates_.at(name).get();
}

bool Content::compileScene(const std::string& name, std::vector<ObjectBlueprint>& roots, std::string& error) const {
    if (!validName(name)) {
        error = "bad scene name '" + name + "'";
        return false;
    }
    const std::filesystem::path path = folder_ / "scenes" / (name + ".json");
    if (!FileReader::exists(path.string())) {
        error = "unknown scene '" + name + "'";
        return false;
    }
    nlohmann::json j;
    if (!readJsonFile(path, j, error)) return false;
    const std::string file = path.generic_string();
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        error = file + ": expected {\"objects\": [...]}";
        return false;
    }
    BlueprintCompiler compiler([this](const std::string& n, std::string& e) { return templateBlueprint(n, e); });
    for (const auto& o : j["objects"]) {
        ObjectBlueprint blueprint;
        if (!compiler.compile(o, file, "", blueprint, error)) return false;
        roots.push_back(std::move(blueprint));
    }
    return true;
}

const std::vector<ObjectBlueprint>* Content::compiledScene(const std::string& name, std::string& error) {
    if (auto it = scenes_.find(name); it != scenes_.end()) return &it->second;
    std::vector<ObjectBlueprint> blueprints;
    if (!compileScene(name, blueprints, error)) return nullptr;
    return &scenes_.emplace(name, std::move(blueprints)).first->second;
}

bool Content::buildScene(Runtime& runtime, const std::string& name, std::vector<GameObject*>& roots) {
    std::string error;
    const std::vector<ObjectBlueprint>* blueprints = compiledScene(name, error);
    if (!blueprints) {
        Log::error("cannot load scene: " + error);
        return false;
    }
    LoadContext ctx;
    ObjectBuilder builder(runtime, *this);
    if (!builder.buildScene(*blueprints, ctx, roots)) {
        Log::error("cannot load scene: " + ctx.error);
        return false;
    }
    return true;
}

GameObject* Content::instantiate(Runtime& runtime, const Template& source, Vec2 position, float rotation,
                                 GameObject* parent) const {
    LoadContext ctx;
    ObjectBuilder builder(runtime, *this);
    GameObject* go = builder.buildTree(source.root(), parent, position, rotation, ctx);
    if (!go) Log::error("cannot clone template '" + source.name() + "': " + ctx.error);
    return go;
}

bool Content::dryBuild(Runtime& scratch, const std::vector<ObjectBlueprint>& roots, std::string& error) const {
    LoadContext ctx;
    ObjectBuilder builder(scratch, *this);
    std::vector<GameObject*> built;
    if (!builder.buildScene(roots, ctx, built)) {
        error = ctx.error;
        return false;
    }
    for (GameObject* go : built) scratch.destroyImmediate(go);
    return true;
}

bool Content::checkAll(Runtime& scratch, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    auto stems = [&](const char* sub) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(folder_ / sub, ec)) {
            if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    for (const std::string& name : stems("templates")) {
        std::string error;
        const ObjectBlueprint* blueprint = templateBlueprint(name, error);
        if (!blueprint) {
            errors.push_back(error);
            continue;
        }
        if (!dryBuild(scratch, {*blueprint}, error)) errors.push_back(error);
    }
    for (const std::string& name : stems("scenes")) {
        std::vector<ObjectBlueprint> roots;
        std::string error;
        if (!compileScene(name, roots, error)) {
            errors.push_back(error);
            continue;
        }
        if (!dryBuild(scratch, roots, error)) errors.push_back(error);
    }
    for (const std::string& name : buildList_) {
        if (!FileReader::exists((folder_ / "scenes" / (name + ".json")).string()))
            errors.push_back((folder_ / "project.json").generic_string() + ": buildList: no scene '" + name + "'");
    }
    return errors.empty();
}

bool FieldCodec<TemplateRef>::read(TemplateRef& out, const nlohmann::json& j, LoadContext& ctx) {
    out.target = nullptr;
    if (j.is_null()) return true;
    if (!j.is_string()) return ctx.fail("expected a template name");
    if (!ctx.templates) return ctx.fail("templates are not available here");
    out.target = ctx.templates->findTemplate(j.get<std::string>());
    if (!out.target) return ctx.fail("unknown or bad template '" + j.get<std::string>() + "'");
    return true;
}

GameObject* instantiate(const TemplateRef& source, Vec2 position, float rotation, GameObject* parent) {
    Content* content = Content::current();
    if (!source.target || !content || !Runtime::hasCurrent()) return nullptr;
    return content->instantiate(Runtime::current(), *source.target, position, rotation, parent);
}

}  // namespace engine
