#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "game/hazards/Needle.h"
#include "tests/game/hazards/HazardWorld.h"

using namespace hazards_test;

namespace {

// The scene's row of three needles.
std::vector<engine::GameObject*> needles(const HazardWorld& w) {
    return {w.find("Needles/Needle0"), w.find("Needles/Needle1"), w.find("Needles/Needle2")};
}

TEST(Spikes, NeedlesSideBySideBobOutOfStep) {
    HazardWorld w;
    ASSERT_TRUE(w.open());
    std::vector<float> rates;
    for (engine::GameObject* n : needles(w)) {
        const float f = n->getComponent<Needle>()->frequency;
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.0f);
        for (float other : rates) EXPECT_NE(f, other);
        rates.push_back(f);
    }
    w.run(1.5);
    const float a = needles(w)[0]->transform().position().y;
    const float b = needles(w)[1]->transform().position().y;
    EXPECT_GT(std::fabs(a - b), 0.01f);
}

// Frames shorter than the physics step move the stakes only on the frames
// in which a step runs.
TEST(Spikes, AStakeMovesOnlyWhenAPhysicsStepHasRun) {
    HazardWorld w;
    ASSERT_TRUE(w.open());
    w.run(0.3);
    engine::Transform& stakes = w.find("Stakes")->transform();
    int stepped = 0, still = 0;
    for (int i = 0; i < 20; ++i) {
        const float height = stakes.position().y;
        const float clock = engine::Time::fixedTime();
        w.runtime.tick(0.005);
        const bool step = engine::Time::fixedTime() != clock;
        EXPECT_EQ(stakes.position().y != height, step) << "tick " << i;
        (step ? stepped : still) += 1;
    }
    EXPECT_EQ(stepped, 5);
    EXPECT_EQ(still, 15);
}

// The rock dropped at the start breaks on the stakes.
TEST(Spikes, ARockBreaksOnTheStakes) {
    HazardWorld w;
    ASSERT_TRUE(w.open());
    engine::Ref<engine::GameObject> rock = w.find("Rock");
    ASSERT_TRUE(w.runUntil([&] { return !rock; }, 3.0));
}

}  // namespace
