#pragma once
#include <string>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Vec2.h"
#include "engine/data/ObjectBlueprint.h"

namespace engine {

class GameObject;
class Runtime;

// Creates objects from compiled specs: every object and component first,
// then the field values, then the references, and only then (when all of
// it worked) the creation hooks. A failed build leaves nothing behind.
class ObjectBuilder {
public:
    ObjectBuilder(Runtime& runtime, const TemplateLookup& templates) : runtime_(runtime), templates_(templates) {}

    // Builds the roots of a scene and appends them to built, every field and
    // reference set but no hook run (Runtime::activateBuilt runs them).
    // References resolve among these roots only, so a scene built beside
    // the running one never points into it. False with ctx.error set, and
    // nothing left behind, on failure.
    bool buildScene(const std::vector<ObjectBlueprint>& roots, LoadContext& ctx, std::vector<GameObject*>& built);
    // buildScene in steps (a scene built over several frames): beginScene,
    // then buildRoot for each root in order, then ctx's fix-ups. Scene
    // paths resolve among `built`, which must outlive the fix-ups.
    void beginScene(LoadContext& ctx, const std::vector<GameObject*>& built);
    GameObject* buildRoot(const ObjectBlueprint& blueprint, LoadContext& ctx);
    // Builds one tree (a template clone) at a pose under parent.
    GameObject* buildTree(const ObjectBlueprint& root, GameObject* parent, Vec2 position, float rotation, LoadContext& ctx,
                          bool runHooks = true);

private:
    GameObject* buildNode(const ObjectBlueprint& blueprint, GameObject* parent, LoadContext& ctx);

    Runtime& runtime_;
    const TemplateLookup& templates_;
};

}  // namespace engine
