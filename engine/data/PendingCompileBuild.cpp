#include "engine/data/PendingCompileBuild.h"

#include <cstdint>

#include "engine/data/Content.h"

namespace engine {

PendingCompileBuild::PendingCompileBuild(Runtime& runtime, Content& content, std::string scene)
    : runtime_(runtime), content_(content), scene_(std::move(scene)) {}

bool PendingCompileBuild::step(size_t units) {
    if (compileFailed_) return true;
    if (!build_ && !takeBlueprints(units == SIZE_MAX)) return compileFailed_;
    // A root's preloads a slice beside the build: a scene's controllers
    // parsed in one frame would make it the slowest of the match. The
    // build is done once they are too.
    bool preloaded = true;
    if (units == SIZE_MAX) content_.finishPreloads(scene_);
    else preloaded = content_.preloadSome(scene_);
    const bool built = build_->step(units);
    return build_->failed() || (built && preloaded);
}

bool PendingCompileBuild::takeBlueprints(bool wait) {
    const std::vector<ObjectBlueprint>* blueprints = nullptr;
    if (wait) {
        std::string error;
        blueprints = content_.compiledScene(scene_, error);
        compileFailed_ = blueprints == nullptr;
    } else {
        blueprints = content_.compiledSceneIfReady(scene_, compileFailed_, Content::Preloads::Later);
    }
    if (!blueprints) return false;
    build_ = std::make_unique<StagedSceneBuild>(runtime_, content_, *blueprints);
    return true;
}

bool PendingCompileBuild::failed() const { return compileFailed_ || (build_ && build_->failed()); }

const std::vector<GameObject*>& PendingCompileBuild::roots() const { return build_ ? build_->roots() : noRoots_; }

}  // namespace engine
