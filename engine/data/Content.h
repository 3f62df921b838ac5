#pragma once
#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/LoadContext.h"
#include "engine/core/Runtime.h"
#include "engine/data/Template.h"

namespace engine {

// The content folder: project settings, scenes and templates, read from
// JSON files and compiled on first use. Serves scene loads (SceneSource),
// template look-ups and clones.
//   project.json           layers, tags, collision matrices, gravity, step, build list
//   scenes/<Name>.json     {"objects": [ ... ]}
//   templates/<name>.json  one object tree
// Files are read through FileReader (packed assets too); only checkAll
// lists folders, with std::filesystem, so it runs on the desktop.
class Content : public SceneSource, public TemplateLookup {
public:
    explicit Content(std::filesystem::path folder);
    ~Content() override;

    // The content in use by the running game (set by makeCurrent).
    static Content* current();
    void makeCurrent();

    // Reads project.json into ProjectSettings::current(); false with one
    // error line (file and field). Starts compiling its "compileAhead"
    // scenes in the background (the ones the first scene leads to).
    bool loadProject(std::string& error);
    const std::filesystem::path& folder() const { return folder_; }

    // SceneSource
    bool buildScene(Runtime& runtime, const std::string& name, std::vector<GameObject*>& roots) override;
    // Compiles the scene on a worker thread unless it is compiled or under
    // way; a later load or build takes the result.
    void compileInBackground(const std::string& name);
    // A scene not compiled yet is compiled on a worker thread meanwhile, so
    // the frame that asks does no parsing; its build starts once that ends.
    std::unique_ptr<SceneBuild> startBuild(Runtime& runtime, const std::string& name) override;
    // The scene's blueprints once its background compile has ended (or it
    // was compiled before); nullptr while it runs. failed is set when the
    // compile failed or none was started (a load then compiles it again and
    // reports the problem). With Preloads::Later, what the newly kept
    // scene's fields preload waits for preloadSome (a scene build spreads
    // it over its frames); compiledScene finishes whatever is left.
    enum class Preloads { Now, Later };
    const std::vector<ObjectBlueprint>* compiledSceneIfReady(const std::string& name, bool& failed,
                                                             Preloads preloads = Preloads::Now);
    // Runs the preloads of the scene's next root that are still waiting
    // (and of the templates it names); true once none is left.
    bool preloadSome(const std::string& name);
    // Runs every preload still waiting for the scene.
    void finishPreloads(const std::string& name);
    // The scene compiled, waiting for its background compile if one runs
    // (nullptr with the problem when it cannot be).
    const std::vector<ObjectBlueprint>* compiledScene(const std::string& name, std::string& error);
    std::string sceneAt(int buildIndex) const override;
    int buildIndexOf(const std::string& name) const override;

    // TemplateLookup: nullptr (and an error logged once) when missing or bad.
    const Template* findTemplate(const std::string& name) const override;
    // Compiles and dry-builds every scene and template found in the folders
    // (a desktop check); one line per problem.
    bool checkAll(Runtime& scratch, std::vector<std::string>& errors);
    // Compiles and dry-builds a scene given as text, as if it were the file
    // `source` (tools and fuzzing); false with the problem.
    bool checkSceneText(Runtime& scratch, std::string_view text, const std::string& source, std::string& error);

    // Clones a template at a world pose; nullptr when the build fails.
    GameObject* instantiate(Runtime& runtime, const Template& source, Vec2 position, float rotation,
                            GameObject* parent = nullptr) const;

private:
    const ObjectBlueprint* templateBlueprint(const std::string& name, std::string& error) const;
    // Reads, parses and compiles a scene file: data work only (the template
    // cache is shared under templatesMutex_), so it may run on a worker.
    bool compileScene(const std::string& name, std::vector<ObjectBlueprint>& roots, std::string& error) const;
    // Every node of the tree and of the templates its template fields
    // name, through those in turn, each template once (compiled on the
    // way); the caller holds templatesMutex_.
    void forEachNamedNode(const ObjectBlueprint& node, std::set<std::string>& seen,
                          const std::function<void(const ObjectBlueprint&)>& visit) const;
    void forEachNamedTemplate(const FieldValue& names, std::set<std::string>& seen,
                              const std::function<void(const ObjectBlueprint&)>& visit) const;
    // Compiles the templates a scene names, so the first clone of one in
    // play reads no file: data work, done with the scene's compile.
    void compileNamedTemplates(const std::vector<ObjectBlueprint>& roots) const;
    // Runs what the root's fields and its named templates' fields preload
    // (FieldInfo::preload), each template once per seen set: on the main
    // thread, once the scene is kept.
    void preloadNamed(const ObjectBlueprint& root, std::set<std::string>& seen) const;
    struct WaitingPreloads {
        size_t nextRoot = 0;
        std::set<std::string> seen;
    };
    struct SceneCompile {
        std::vector<ObjectBlueprint> roots;
        std::string error;
        bool ok = false;
    };
    void waitForCompiles();
    static void waitForAllCompiles();
    // Keeps a finished compile (on the main thread: preloads run here) or
    // hands back its problem.
    const std::vector<ObjectBlueprint>* keepCompiled(const std::string& name, SceneCompile&& compiled,
                                                     std::string& error, Preloads preloads = Preloads::Now);
    bool compileSceneJson(const nlohmann::json& j, const std::string& file, std::vector<ObjectBlueprint>& roots,
                          std::string& error) const;
    // Builds the roots without hooks and ends them again; false with the problem.
    bool dryBuild(Runtime& scratch, const std::vector<ObjectBlueprint>& roots, std::string& error) const;

    std::filesystem::path folder_;
    // Held while a template is looked up or compiled: a background scene
    // compile fills the same cache the running game reads.
    mutable std::recursive_mutex templatesMutex_;
    mutable std::map<std::string, std::unique_ptr<Template>> templates_;
    mutable std::map<std::string, std::string> templateErrors_;
    mutable std::vector<std::string> compiling_;
    std::map<std::string, std::vector<ObjectBlueprint>> scenes_;
    std::map<std::string, WaitingPreloads> waitingPreloads_;
    std::vector<std::string> buildList_;
    std::vector<std::string> compileAhead_;
    std::atomic<bool> closing_{false};
    // Scene compiles under way on workers; last, so they end before the
    // members they use go away.
    std::map<std::string, std::future<SceneCompile>> compilingScenes_;
};

// Clones a template with the current content into the current runtime.
GameObject* instantiate(const TemplateRef& source, Vec2 position, float rotation, GameObject* parent = nullptr);

}  // namespace engine
