/*
 * Loads a project's settings, templates and scenes from a content folder, compiles them to
 * blueprints, builds live objects from them and checks the whole folder on request. A scene moves
 * from compilingScenes_, which holds the results of worker threads, to scenes_ once its result is
 * taken; waitingPreloads_ then tracks the preloads still to run, root by root. Workers leave those
 * maps alone and return their result through a future, whereas the template cache is shared
 * between threads and guarded by templatesMutex_. loadProject has to come before scenes are
 * compiled, since tags and layer names are resolved against the current settings.
 */
#include "engine/data/Content.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <pthread.h>
#include <chrono>
#include <functional>
#include <set>
#include <system_error>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldRange.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/data/StagedSceneBuild.h"
#include "engine/data/BlueprintCompiler.h"
#include "engine/data/PendingCompileBuild.h"
#include "engine/platform/FileReader.h"

namespace engine {
namespace {

Content* gCurrent = nullptr;

// Every content, so that a fork first lets their background compiles end:
// the child has no worker, and a compile cut short would leave it waiting
// for one (or for a template lock it held).
std::mutex gContentsMutex;
std::vector<Content*> gContents;

bool readJsonFile(const std::filesystem::path& path, nlohmann::json& out, std::string& error) {
    std::string text;
    std::string problem;
    if (!FileReader::readText(path.string(), text, problem)) {
        error = path.generic_string() + ": cannot be read (" + problem + ")";
        return false;
    }
    if (!parseJson(text, out, problem)) {
        error = path.generic_string() + ": " + problem;
        return false;
    }
    return true;
}

bool validName(const std::string& name) {
    // Names become file names: keep them inside the content folder.
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) { return c == '/' || c == '\\' || c == '\0'; });
}

// Gravity beyond this (world units per second squared) tunnels everything
// through everything; a physics step outside these bounds is either too
// coarse to hold joints together or too fine to keep up.
const FieldRange kGravityRange = FieldRange::between(-1000.0, 1000.0);
const FieldRange kFixedStepRange = FieldRange::between(0.001, 0.1);

bool readGravity(const nlohmann::json& j, Vec2& out) {
    Vec2 g;
    if (!j.is_array() || j.size() != 2 || !readFloat(j[0], g.x) || !readFloat(j[1], g.y)) return false;
    if (!kGravityRange.contains(g.x) || !kGravityRange.contains(g.y)) return false;
    out = g;
    return true;
}

// {"9": "Player", ...}: layer numbers 0 to 31 as decimal keys.
bool readLayerNames(const nlohmann::json& j, ProjectSettings& p, const std::string& file, std::string& error) {
    if (!j.is_object()) {
        error = file + ": layers: expected {\"number\": \"name\"}";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        int n = -1;
        // The end pointer must reach the end of the key, or 9x would pass as 9. An empty key or
        // one too large for an int sets ec, and -1 parses but fails the range check.
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
        if (ec != std::errc() || end != key.data() + key.size() || n < 0 || n > 31 || !it.value().is_string()) {
            error = file + ": layers: bad entry " + quotedForLog(key) + ": expected a layer number from 0 to 31 with a name";
            return false;
        }
        p.layerNames[size_t(n)] = it.value().get<std::string>();
    }
    return true;
}

// An optional list of texts under `key`.
bool readTextList(const nlohmann::json& j, const char* key, std::vector<std::string>& out, const std::string& file,
                  std::string& error) {
    // A missing key is no error and leaves out as it was, so a default set before the call stands.
    if (!j.contains(key)) return true;
    const auto& list = j[key];
    const bool texts = list.is_array() && std::all_of(list.begin(), list.end(), [](const auto& e) { return e.is_string(); });
    if (!texts) {
        error = file + ": " + key + ": expected a list of texts";
        return false;
    }
    out = list.get<std::vector<std::string>>();
    return true;
}

bool readLayerPairs(const nlohmann::json& j, const ProjectSettings& p, CollisionMatrix& m, const std::string& where,
                    std::string& error) {
    if (!j.is_array()) {
        error = where + ": expected a list of [layer, layer] pairs";
        return false;
    }
    for (const auto& pair : j) {
        int l[2] = {-1, -1};
        // For an entry that is not a list of two the loop does not run, both numbers stay -1 and
        // the check below reports it.
        for (int k = 0; k < 2 && pair.is_array() && pair.size() == 2; ++k) {
            const auto& v = pair[size_t(k)];
            if (v.is_string()) l[k] = p.layerOf(v.get<std::string>());
            else if (!readInt(v, l[k])) l[k] = -1;
        }
        if (l[0] < 0 || l[0] > 31 || l[1] < 0 || l[1] > 31) {
            error = where + ": bad layer pair " + quotedForLog(pair.dump(), 60);
            return false;
        }
        m.set(l[0], l[1], false);
    }
    return true;
}

// {"Ice": {"friction": 0.02, "bounciness": 0}, ...}; a value left out keeps
// the default of PhysicsMaterial2D.
bool readPhysicsMaterials(const nlohmann::json& j, ProjectSettings& p, const std::string& where, std::string& error) {
    if (!j.is_object()) {
        error = where + ": expected {\"name\": {\"friction\": f, \"bounciness\": b}}";
        return false;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const auto& v = it.value();
        PhysicsMaterial2D m;
        m.name = it.key();
        const auto number = [&](const char* key, float& out) {
            if (!v.contains(key)) return true;
            float number = 0.0f;
            if (!readFloat(v[key], number) || !FieldRange::nonNegative().contains(number)) return false;
            out = number;
            return true;
        };
        if (!v.is_object() || !number("friction", m.friction) || !number("bounciness", m.bounciness)) {
            error = where + ": " + m.name + ": friction and bounciness must be numbers " + FieldRange::nonNegative().describe();
            return false;
        }
        p.physicsMaterials.push_back(std::move(m));
    }
    return true;
}

}  // namespace

Content::Content(std::filesystem::path folder) : folder_(std::move(folder)) {
    static std::once_flag forkHandler;
    // A fork handler cannot be removed again, so one is registered for the whole process, with the
    // first content, and it finds the live contents through gContents. As the prepare handler it
    // runs in the parent before the fork takes place.
    std::call_once(forkHandler, [] { pthread_atfork(&Content::waitForAllCompiles, nullptr, nullptr); });
    std::lock_guard lock(gContentsMutex);
    gContents.push_back(this);
}

Content::~Content() {
    {
        std::lock_guard lock(gContentsMutex);
        // Leaves the list first, so a later fork from another thread does not wait on a content
        // that is being torn down.
        std::erase(gContents, this);
    }
    // Set before waiting, so that running compiles stop early. They use this object's members and
    // must have ended before those are destroyed.
    closing_ = true;
    waitForCompiles();
    if (gCurrent == this) gCurrent = nullptr;
}

void Content::waitForCompiles() {
    // wait leaves the result in the future for a later get. A future whose result was taken is no
    // longer valid to wait on, which is why the code that calls get erases the entry at once.
    for (auto& [name, compile] : compilingScenes_) compile.wait();
}

void Content::waitForAllCompiles() {
    // Held for the whole loop, so no content can leave the list and be destroyed while it is
    // waited on.
    std::lock_guard lock(gContentsMutex);
    for (Content* content : gContents) content->waitForCompiles();
}

Content* Content::current() { return gCurrent; }
void Content::makeCurrent() { gCurrent = this; }

bool Content::loadProject(std::string& error) {
    nlohmann::json j;
    const std::string file = (folder_ / "project.json").generic_string();
    if (!readJsonFile(folder_ / "project.json", j, error)) return false;
    // Everything is read into locals and put in place at the end, so a bad file leaves the current
    // settings and lists untouched.
    ProjectSettings p;
    p.layerNames[0] = "Default";
    p.layerNames[2] = "Ignore Raycast";
    if (!j.is_object()) {
        error = file + ": expected a JSON object";
        return false;
    }
    // Layers come first because the pairs below may use their names; an entry for 0 or 2 replaces
    // the name set above.
    if (j.contains("layers") && !readLayerNames(j["layers"], p, file, error)) return false;
    if (!readTextList(j, "tags", p.tags, file, error)) return false;
    if (j.contains("ignore2d") && !readLayerPairs(j["ignore2d"], p, p.matrix2d, file + ": ignore2d", error))
        return false;
    if (j.contains("ignore3d") && !readLayerPairs(j["ignore3d"], p, p.matrix3d, file + ": ignore3d", error))
        return false;
    if (j.contains("gravity") && !readGravity(j["gravity"], p.gravity)) {
        error = file + ": gravity: expected [x, y], each " + kGravityRange.describe();
        return false;
    }
    if (j.contains("fixedStep") && !(readDouble(j["fixedStep"], p.fixedStep) && kFixedStepRange.contains(p.fixedStep))) {
        error = file + ": fixedStep: expected seconds " + kFixedStepRange.describe();
        return false;
    }
    if (!readTextList(j, "buildList", p.buildList, file, error)) return false;
    std::vector<std::string> compileAhead;
    if (!readTextList(j, "compileAhead", compileAhead, file, error)) return false;
    if (!readTextList(j, "sortingLayers", p.sortingLayers, file, error)) return false;
    if (j.contains("physicsMaterials") &&
        !readPhysicsMaterials(j["physicsMaterials"], p, file + ": physicsMaterials", error))
        return false;
    buildList_ = p.buildList;
    waitForCompiles();  // they read the settings replaced here
    ProjectSettings::current() = std::move(p);
    compileAhead_ = std::move(compileAhead);
    // Started last, so the workers see the new tags and layers.
    for (const std::string& name : compileAhead_) compileInBackground(name);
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
    // The same thread takes this lock again when a template contains another, through the
    // compiler's callback, and when findTemplate or a walk over named templates calls in, so the
    // mutex has to allow nested locking. Holding it during a compile also means that compiling_
    // describes the nesting of one thread alone.
    std::lock_guard lock(templatesMutex_);
    if (auto it = templates_.find(name); it != templates_.end()) return &it->second->root();
    // Failures to read or compile are remembered too, so a broken template used by many objects is
    // parsed once and gives the same message each time.
    if (auto it = templateErrors_.find(name); it != templateErrors_.end()) {
        error = it->second;
        return nullptr;
    }
    if (!validName(name)) {
        error = "bad template name '" + name + "'";
        return nullptr;
    }
    // compiling_ is the stack of templates now being expanded. If A contains B and B contains A,
    // the stack is A, B when A is asked for again; B then fails, and A with it, instead of
    // recursing without end.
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
    // The entry is made after the compile has succeeded, since the lookup at the top dereferences
    // what it finds. The unique_ptr keeps the template at one address while others are added, so
    // pointers to its root hold.
    auto& slot = templates_[name];
    slot = std::make_unique<Template>(name, std::move(root));
    return &slot->root();
}

const Template* Content::findTemplate(const std::string& name) const {
    std::string error;
    std::lock_guard lock(templatesMutex_);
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
    if (!readJsonFile(path, j, error) || !compileSceneJson(j, path.generic_string(), roots, error)) return false;
    // Templates named by component fields are compiled along with the scene, so that on a worker
    // this time is spent ahead of the build. One that fails does not fail the scene here; the
    // error shows when the field is read.
    compileNamedTemplates(roots);
    return true;
}

bool Content::compileSceneJson(const nlohmann::json& j, const std::string& file, std::vector<ObjectBlueprint>& roots,
                               std::string& error) const {
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        error = file + ": expected {\"objects\": [...]}";
        return false;
    }
    // A content going away stops its background compiles at the next
    // object or template instead of waiting for the whole scene.
    const auto closed = [this](std::string& e) {
        if (closing_) e = "the content was closed";
        return bool(closing_);
    };
    BlueprintCompiler compiler([this, closed](const std::string& n, std::string& e) {
        return closed(e) ? nullptr : templateBlueprint(n, e);
    });
    for (const auto& o : j["objects"]) {
        ObjectBlueprint blueprint;
        if (closed(error) || !compiler.compile(o, file, "", blueprint, error)) return false;
        roots.push_back(std::move(blueprint));
    }
    return true;
}

const std::vector<ObjectBlueprint>* Content::keepCompiled(const std::string& name, SceneCompile&& compiled,
                                                          std::string& error, Preloads preloads) {
    if (!compiled.ok) {
        error = std::move(compiled.error);
        return nullptr;
    }
    const std::vector<ObjectBlueprint>* kept = &scenes_.emplace(name, std::move(compiled.roots)).first->second;
    // A fresh entry starts at the first root. Unless the preloads are wanted now, they stay
    // pending for preloadSome to work through in steps.
    waitingPreloads_[name] = {};
    if (preloads == Preloads::Now) finishPreloads(name);
    return kept;
}

// Handles at most one root per call and returns true when nothing is left. With three roots the
// calls return false, false, true; with no roots, or for a name that is not waiting, the first
// call returns true. seen is kept between calls, so a template named by several roots is walked
// once.
bool Content::preloadSome(const std::string& name) {
    auto it = waitingPreloads_.find(name);
    if (it == waitingPreloads_.end()) return true;
    const std::vector<ObjectBlueprint>& roots = scenes_.at(name);
    WaitingPreloads& waiting = it->second;
    if (waiting.nextRoot < roots.size()) preloadNamed(roots[waiting.nextRoot++], waiting.seen);
    if (waiting.nextRoot < roots.size()) return false;
    waitingPreloads_.erase(it);
    return true;
}

void Content::finishPreloads(const std::string& name) {
    bool done = false;
    while (!done) done = preloadSome(name);
}

const std::vector<ObjectBlueprint>* Content::compiledScene(const std::string& name, std::string& error) {
    if (auto it = scenes_.find(name); it != scenes_.end()) {
        // Part of the preloads may still be pending from a stepwise load; this call returns the
        // scene with none left.
        finishPreloads(name);
        return &it->second;
    }
    SceneCompile compiled;
    if (auto it = compilingScenes_.find(name); it != compilingScenes_.end()) {
        // Blocks until the worker is done. A failed compile is dropped and not kept, so the next
        // request tries the file again.
        compiled = it->second.get();
        compilingScenes_.erase(it);
    } else {
        compiled.ok = compileScene(name, compiled.roots, compiled.error);
    }
    return keepCompiled(name, std::move(compiled), error);
}

// Does not wait for a compile. nullptr with failed false means that it is still running; nullptr
// with failed true means that it failed or that none is under way. The message is dropped here. A
// scene already in scenes_ is returned without looking at its preloads.
const std::vector<ObjectBlueprint>* Content::compiledSceneIfReady(const std::string& name, bool& failed,
                                                                  Preloads preloads) {
    failed = false;
    if (auto it = scenes_.find(name); it != scenes_.end()) return &it->second;
    auto it = compilingScenes_.find(name);
    failed = it == compilingScenes_.end();
    // The test of failed comes first because the iterator may be the end one; a zero wait just
    // asks for the state.
    if (failed || it->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    SceneCompile compiled = it->second.get();
    compilingScenes_.erase(it);
    std::string error;
    const std::vector<ObjectBlueprint>* blueprints = keepCompiled(name, std::move(compiled), error, preloads);
    failed = blueprints == nullptr;
    return blueprints;
}

// Visits the node, then the trees of the templates its fields name, then its children. Naming is
// not containing: a template may name itself in a field, and seen ends that loop by letting a
// template name through once.
void Content::forEachNamedNode(const ObjectBlueprint& node, std::set<std::string>& seen,
                               const std::function<void(const ObjectBlueprint&)>& visit) const {
    visit(node);
    for (const ComponentBlueprint& component : node.components) {
        for (const FieldBlueprint& field : component.fields) {
            const std::string& type = field.info->typeName;
            if (type == FieldCodec<TemplateRef>::typeName() || type == FieldCodec<std::vector<TemplateRef>>::typeName())
                forEachNamedTemplate(field.value, seen, visit);
        }
    }
    for (const ObjectBlueprint& child : node.children) forEachNamedNode(child, seen, visit);
}

void Content::forEachNamedTemplate(const FieldValue& names, std::set<std::string>& seen,
                                   const std::function<void(const ObjectBlueprint&)>& visit) const {
    if (names.isList()) {
        for (const FieldValue& item : names.items()) forEachNamedTemplate(item, seen, visit);
        return;
    }
    // A value without a text or a name already walked stops here. The name is marked before its
    // tree is entered, which is what breaks cycles.
    if (!names.isText() || !seen.insert(names.text()).second) return;
    std::string error;
    if (const ObjectBlueprint* root = templateBlueprint(names.text(), error)) forEachNamedNode(*root, seen, visit);
}

void Content::compileNamedTemplates(const std::vector<ObjectBlueprint>& roots) const {
    std::lock_guard lock(templatesMutex_);
    std::set<std::string> seen;
    // The visitor does nothing: the walk itself compiles the templates it reaches, through
    // templateBlueprint.
    for (const ObjectBlueprint& root : roots) forEachNamedNode(root, seen, [](const ObjectBlueprint&) {});
}

void Content::preloadNamed(const ObjectBlueprint& root, std::set<std::string>& seen) const {
    const auto preload = [](const ObjectBlueprint& node) {
        for (const ComponentBlueprint& component : node.components) {
            for (const FieldBlueprint& field : component.fields) {
                if (field.info->preload) field.info->preload(field.value);
            }
        }
    };
    std::lock_guard lock(templatesMutex_);
    forEachNamedNode(root, seen, preload);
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

void Content::compileInBackground(const std::string& name) {
    if (scenes_.contains(name) || compilingScenes_.contains(name)) return;
    try {
        // name is captured by value because the worker can outlive the caller's string. The launch
        // policy asks for a real thread; without it the compile could be deferred until get, and
        // compiledSceneIfReady would not see it become ready.
        compilingScenes_.emplace(name, std::async(std::launch::async, [this, name] {
            SceneCompile compiled;
            compiled.ok = compileScene(name, compiled.roots, compiled.error);
            FileReader::releaseThreadState();
            return compiled;
        }));
    } catch (const std::system_error&) {
        // No thread to spare: the scene compiles when it is needed.
    }
}

std::unique_ptr<SceneBuild> Content::startBuild(Runtime& runtime, const std::string& name) {
    if (auto it = scenes_.find(name); it != scenes_.end())
        return std::make_unique<StagedSceneBuild>(runtime, *this, it->second);
    compileInBackground(name);
    // No entry means that no thread could be started; nullptr tells the caller so.
    if (!compilingScenes_.contains(name)) return nullptr;
    return std::make_unique<PendingCompileBuild>(runtime, *this, name);
}

GameObject* Content::instantiate(Runtime& runtime, const Template& source, Vec2 position, float rotation,
                                 GameObject* parent) const {
    LoadContext ctx;
    ObjectBuilder builder(runtime, *this);
    GameObject* go = builder.buildTree(source.root(), parent, position, rotation, ctx);
    if (!go) Log::error("cannot clone template '" + source.name() + "': " + ctx.error);
    return go;
}

// Field values are checked when objects are built, so a real build in a scratch runtime is what
// finds a bad value. The objects are destroyed again so that they do not pile up from one check to
// the next.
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

bool Content::checkSceneText(Runtime& scratch, std::string_view text, const std::string& source, std::string& error) {
    nlohmann::json j;
    std::string problem;
    if (!parseJson(text, j, problem)) {
        error = source + ": " + problem;
        return false;
    }
    std::vector<ObjectBlueprint> roots;
    return compileSceneJson(j, source, roots, error) && dryBuild(scratch, roots, error);
}

bool Content::checkAll(Runtime& scratch, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    // Sorted because the order of directory entries is unspecified, and the errors should come in
    // the same order each run. With the error code, a folder that cannot be opened yields no names
    // instead of throwing.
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
    const auto listsScenes = [&](const char* key, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            if (!validName(name) || !FileReader::exists((folder_ / "scenes" / (name + ".json")).string()))
                errors.push_back((folder_ / "project.json").generic_string() + ": " + key + ": no scene '" + name + "'");
        }
    };
    listsScenes("buildList", buildList_);
    listsScenes("compileAhead", compileAhead_);
    // Errors already in the list on entry count as well, so pass an empty one for the result to
    // speak of this run.
    return errors.empty();
}

bool FieldCodec<TemplateRef>::read(TemplateRef& out, const FieldValue& j, LoadContext& ctx) {
    // Cleared first, so a failed read leaves no earlier target behind; null is a valid value and
    // means no template.
    out.target = nullptr;
    if (j.isNull()) return true;
    if (!j.isText()) return ctx.fail("expected a template name");
    if (!ctx.templates) return ctx.fail("templates are not available here");
    out.target = ctx.templates->findTemplate(j.text());
    if (!out.target) return ctx.fail("unknown or bad template '" + j.text() + "'");
    return true;
}

GameObject* instantiate(const TemplateRef& source, Vec2 position, float rotation, GameObject* parent) {
    Content* content = Content::current();
    // Without a target, a current content or a current runtime there is nothing to build with, and
    // the caller gets nullptr, as it does when the build itself fails.
    if (!source.target || !content || !Runtime::hasCurrent()) return nullptr;
    return content->instantiate(Runtime::current(), *source.target, position, rotation, parent);
}

}  // namespace engine
