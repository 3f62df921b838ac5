/*
 * Spreads a scene build over calls to step: first whole root trees, then fix-ups, both drawn from
 * the same budget of units.
 */
#include "engine/data/StagedSceneBuild.h"

namespace engine {

StagedSceneBuild::StagedSceneBuild(Runtime& runtime, const TemplateLookup& templates,
                                   const std::vector<ObjectBlueprint>& blueprints)
    : runtime_(runtime), builder_(runtime, templates), blueprints_(blueprints) {
    roots_.reserve(blueprints.size());
    builder_.beginScene(ctx_, roots_);
}

bool StagedSceneBuild::step(size_t units) {
    if (finished_) return true;
    const size_t built = buildRoots(units);
    if (ctx_.error.empty() && nextRoot_ < blueprints_.size()) return false;
    // With units 50, roots that made 30 objects leave 20 for fix-ups; if they used up all 50,
    // fix-ups wait for the next step.
    if (ctx_.error.empty() && (built >= units || !ctx_.runSomeFixups(units - built))) return false;
    finished_ = true;
    if (!ctx_.error.empty()) endBuilt();
    return true;
}

size_t StagedSceneBuild::buildRoots(size_t units) {
    const size_t before = runtime_.objectCount();
    // Checked between roots only, so a tree is never split: units 10 with two roots of 8 objects
    // builds 16.
    while (nextRoot_ < blueprints_.size() && ctx_.error.empty() && runtime_.objectCount() - before < units)
        roots_.push_back(builder_.buildRoot(blueprints_[nextRoot_++], ctx_));
    return runtime_.objectCount() - before;
}

void StagedSceneBuild::endBuilt() {
    for (GameObject* go : roots_) runtime_.destroyImmediate(go);
    roots_.clear();
    failed_ = true;
}

}  // namespace engine
