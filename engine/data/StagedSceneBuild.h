#pragma once
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Runtime.h"
#include "engine/data/ObjectBlueprint.h"
#include "engine/data/ObjectBuilder.h"

namespace engine {

// A compiled scene built a few root trees per step, then its references
// resolved a few per step: the same objects, fields and references as one
// ObjectBuilder::buildScene, spread over frames. A failed step ends what
// was built.
class StagedSceneBuild : public SceneBuild {
public:
    // The blueprints outlive the build (the content keeps compiled scenes).
    StagedSceneBuild(Runtime& runtime, const TemplateLookup& templates, const std::vector<ObjectBlueprint>& blueprints);

    bool step(size_t units) override;
    bool failed() const override { return failed_; }
    const std::vector<GameObject*>& roots() const override { return roots_; }

private:
    // Builds whole roots until about units objects exist; the objects built.
    size_t buildRoots(size_t units);
    void endBuilt();

    Runtime& runtime_;
    ObjectBuilder builder_;
    const std::vector<ObjectBlueprint>& blueprints_;
    LoadContext ctx_;
    std::vector<GameObject*> roots_;
    size_t nextRoot_ = 0;
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace engine
