#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/PoolAllocator.h"

namespace engine {

class GameObject;
class Runtime;
class Template;

// Looks up templates by name while content is applied.
class TemplateLookup {
public:
    virtual ~TemplateLookup() = default;
    virtual const Template* findTemplate(const std::string& name) const = 0;
};

// State of one content build: where we are (for error lines), how to
// resolve object paths, and the reference fix-ups that run once every
// object exists and before any creation hook.
struct LoadContext {
    // The file being applied; it points into the blueprint (or a literal),
    // which outlives the build, so entering a node copies nothing.
    std::string_view file;
    // The object being applied, and the parent its build hangs below (none
    // for a scene): error lines name the path between them, composed only
    // when there is an error to report.
    const GameObject* object = nullptr;
    const GameObject* buildParent = nullptr;
    // The field being read ("Type.field"); it points into the blueprint,
    // which outlives the build.
    std::string_view field;
    std::string error;  // the first error; the build fails when set
    Runtime* runtime = nullptr;
    // Paths resolve below this object ("." is the object itself); when
    // empty they resolve from the scene roots.
    GameObject* root = nullptr;
    // While a scene is built: its roots, which scene paths resolve among
    // (not the scene still running beside it).
    const std::vector<GameObject*>* sceneRoots = nullptr;
    const TemplateLookup* templates = nullptr;
    using Assign = std::function<bool(GameObject*, std::string&)>;
    // A reference to set once every object exists: where it was read (for
    // the error line) and what it names.
    struct Fixup {
        std::string path;
        Assign assign;
        const GameObject* where = nullptr;
        std::string_view field;
        GameObject* base = nullptr;
    };
    PoolVector<Fixup> fixups;

    // Records an error naming file, object path and field; returns false.
    bool fail(const std::string& message);
    // Queues fn(target) for after the build; reports a dangling path.
    void deferReference(const std::string& path, Assign assign);
    GameObject* resolve(const std::string& path) const;
    // The path of `object` from the top of its build ("" when none).
    std::string objectPath() const;
    void runFixups();
    // Runs up to count more of the queued fix-ups (a build spread over
    // frames); true once all have run or one failed.
    bool runSomeFixups(size_t count);

private:
    // A bare name among the scene's roots: the first match depth first.
    // While the fix-ups run every object exists and none is renamed, so
    // the names are indexed once instead of searched for each reference.
    GameObject* findInScene(std::string_view name) const;
    void runFixup(const Fixup& fixup);
    // Each name's first object depth first; pooled, so the next scene's
    // index reuses this one's nodes.
    using NameIndex = std::unordered_map<std::string_view, GameObject*, std::hash<std::string_view>, std::equal_to<>,
                                         PoolAllocator<std::pair<const std::string_view, GameObject*>>>;
    mutable NameIndex sceneNames_;
    size_t nextFixup_ = 0;
    bool fixingUp_ = false;
};

}  // namespace engine
