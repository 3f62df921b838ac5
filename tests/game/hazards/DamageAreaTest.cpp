#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hazards/DamageArea.h"
#include "tests/game/hazards/HazardWorld.h"

using namespace hazards_test;

namespace {

// Player one standing still in the Hazards scene with a bare damage area
// (the saw's, without its throw) around the feet.
class DamageAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.open());
        w.run(0.5);
        engine::GameObject* go = w.runtime.createObject("Area");
        go->transform().setPosition({(w.at("LowerLegL").x + w.at("LowerLegR").x) * 0.5f, 0.2f});
        box = go->addComponent<engine::BoxCollider2D>();
        box->setSize({1.6f, 0.3f});
        box->setTrigger(true);
        area = go->addComponent<DamageArea>();
        area->bloodparticle = w.templateRef("hazard_blood");
        w.frames(2);
        ASSERT_TRUE(w.health().inSaw);
    }

    HazardWorld w;
    engine::BoxCollider2D* box = nullptr;
    DamageArea* area = nullptr;
};

// The left leg stepping out clears the drain for a moment; the right leg,
// still inside, sets it again at the next physics step.
TEST_F(DamageAreaTest, TwoLimbsInsideKeepDrainingWhenOneStepsOut) {
    PlayerHealth& health = w.health();
    const float before = health.health;
    engine::Physics2D::ignoreCollision(*box, w.shape("LowerLegL"));
    w.run(1.0);
    EXPECT_TRUE(health.inSaw);
    EXPECT_NEAR(before - health.health, 25.0f, 1.0f) << "one second of drain at 25 per second";
    engine::Physics2D::ignoreCollision(*box, w.shape("LowerLegR"));
    w.frames(2);
    EXPECT_FALSE(health.inSaw) << "the last limb out stops the drain";
    const float after = health.health;
    w.run(0.5);
    EXPECT_FLOAT_EQ(health.health, after);
}

// Sprays come from the physics step, and at 60 frames and 50 steps a second
// one frame in six has none, so about two tenth frames in three spray.
TEST_F(DamageAreaTest, BloodSpraysOnEveryTenthFrameInTheLimbsColour) {
    const engine::Color blue = engine::Color::fromHex(0x1E88E5FF);
    w.limb("LowerLegR")->getComponent<engine::SpriteRenderer>()->color = blue;
    engine::Physics2D::ignoreCollision(*box, w.shape("LowerLegL"));
    // A spray's memory is reused by a later one, so sprays are told apart
    // by slot and generation.
    std::set<std::pair<uint32_t, uint32_t>> seen;
    std::set<uint64_t> frames;
    for (int f = 0; f < 120; ++f) {
        w.frames(1);
        for (engine::GameObject* blood : w.rootList("Blood")) {
            if (!seen.insert({blood->slot(), blood->generation()}).second) continue;
            frames.insert(engine::Time::frameCount());
            const auto* spray = blood->getComponent<engine::ParticleSystem>();
            EXPECT_EQ(spray->startColor, blue);
            EXPECT_TRUE(spray->isPlaying());
            EXPECT_LT(engine::Vec2::distance(blood->transform().position(), w.at("LowerLegR")), 0.05f);
        }
    }
    ASSERT_GE(frames.size(), 6u);
    for (uint64_t f : frames) EXPECT_EQ(f % 10, 0u) << "frame " << f;
}

TEST_F(DamageAreaTest, ASprayIsGoneWithinHalfASecond) {
    w.run(0.2);
    ASSERT_GT(w.rootsNamed("Blood"), 0);
    area->setEnabled(false);
    w.health().inSaw = false;
    engine::Physics2D::ignoreCollision(*box, w.shape("LowerLegL"));
    engine::Physics2D::ignoreCollision(*box, w.shape("LowerLegR"));
    w.run(0.45);
    EXPECT_EQ(w.rootsNamed("Blood"), 0);
}

TEST(LightningStrikeArea, RemovesTheWholeStrikeAfterEightTenthsOfASecond) {
    HazardWorld w;
    ASSERT_TRUE(w.open());
    engine::Ref<engine::GameObject> strike = w.clone("hazard_lightning", {-20.0f, 30.0f});
    ASSERT_TRUE(strike);
    w.run(0.75);
    EXPECT_TRUE(strike);
    w.run(0.1);
    EXPECT_FALSE(strike);
}

}  // namespace
