#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/data/StagedSceneBuild.h"

namespace engine {

class Content;

// A scene being compiled on a worker, built in steps once it is: steps do
// nothing while the compile runs, except a step of SIZE_MAX (the load that
// needs the scene), which waits for it and builds the rest at once. Each
// step also runs one root's field preloads (Content::preloadSome).
class PendingCompileBuild : public SceneBuild {
public:
    PendingCompileBuild(Runtime& runtime, Content& content, std::string scene);

    bool step(size_t units) override;
    bool failed() const override;
    const std::vector<GameObject*>& roots() const override;

private:
    // The blueprints when the compile has ended; false while it runs.
    bool takeBlueprints(bool wait);

    Runtime& runtime_;
    Content& content_;
    std::string scene_;
    std::unique_ptr<StagedSceneBuild> build_;
    bool compileFailed_ = false;
    std::vector<GameObject*> noRoots_;
};

}  // namespace engine
