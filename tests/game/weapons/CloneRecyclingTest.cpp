// Shots, impacts and splats are cloned and destroyed all match long, and a
// new clone is built in the memory of one destroyed before it. It must be
// indistinguishable from a clone built in fresh memory, and references to
// the destroyed one must not see it.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/BlockPool.h"
#include "engine/core/Random.h"
#include "engine/data/StateDump.h"
#include "tests/game/weapons/WeaponsWorld.h"

using namespace weapons_test;

namespace {

constexpr engine::Vec2 kAt{3.0f, 8.0f};
constexpr uint64_t kCloneSeed = 5;

class CloneRecyclingTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { ASSERT_TRUE(w.open("Game")); }

    // A clone built with the same random draws each time.
    engine::GameObject* cloneNow() {
        engine::Random::seed(kCloneSeed);
        return w.clone(GetParam(), kAt, 30.0f);
    }
    // The dump entries of the clone's subtree.
    nlohmann::json dumpOf(const engine::GameObject& root) const {
        const std::string path = root.path();
        nlohmann::json mine = nlohmann::json::array();
        const nlohmann::json dump = engine::dumpState(w.runtime);
        for (const auto& o : dump["objects"]) {
            const std::string p = o["path"];
            if (p == path || p.starts_with(path + "/")) mine.push_back(o);
        }
        return mine;
    }

    WeaponsWorld w;
};

TEST_P(CloneRecyclingTest, RecycledCloneMatchesAFreshOneAndOldReferencesReadEmpty) {
    engine::GameObject* fresh = cloneNow();
    ASSERT_NE(fresh, nullptr);
    const engine::Ref<engine::GameObject> old = fresh;
    const nlohmann::json freshDump = dumpOf(*fresh);
    w.runtime.destroyImmediate(fresh);

    engine::GameObject* recycled = cloneNow();
    ASSERT_NE(recycled, nullptr);
    // The point of the case: the new clone lives where the old one did
    // (the sanitizer build gives every object fresh memory).
    if (engine::BlockPool::kRecycles) {
        ASSERT_EQ(static_cast<void*>(recycled), static_cast<void*>(fresh));
    }
    EXPECT_FALSE(old);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(dumpOf(*recycled), freshDump);
}

INSTANTIATE_TEST_SUITE_P(PlayedClones, CloneRecyclingTest,
                         ::testing::Values("bullet_pistol", "bullet_rifle", "bullet_rocket", "bullet_shotgun",
                                           "bullet_sniper", "impact_pistol", "impact_rifle", "impact_rocket",
                                           "impact_shotgun", "impact_sniper", "splat", "splat_burst"));

}  // namespace
