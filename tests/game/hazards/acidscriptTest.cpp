#include <gtest/gtest.h>

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hazards/acidscript.h"
#include "tests/game/hazards/HazardWorld.h"

using namespace hazards_test;

namespace {

// The scene's three pools; limbs are handed to them directly, as the
// trigger would.
class Pools : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.open());
        w.run(0.3);
    }
    acidscript& pool(const std::string& name) const { return *w.find(name)->getComponent<acidscript>(); }
    // A small ball that is none of the pool's special kinds.
    engine::Collider2D& pebble(int i) {
        engine::GameObject* go = w.runtime.createObject("Pebble" + std::to_string(i));
        go->transform().setPosition({-20.0f + float(i), 40.0f});
        go->addComponent<engine::Rigidbody2D>()->setGravityScale(0.0f);
        return *go->addComponent<engine::CircleCollider2D>();
    }

    HazardWorld w;
};

// The limb melts off 0.15 s later; the rest of the body stays.
TEST_F(Pools, ALimbInAcidKillsAndMeltsAwayAlone) {
    EventLog events;
    engine::Ref<engine::GameObject> leg = w.limb("LowerLegR");
    pool("AcidPool").onTriggerEnter2D(w.shape("LowerLegR"));
    PlayerHealth& health = w.health();
    EXPECT_FLOAT_EQ(health.health, 0.0f);
    EXPECT_TRUE(health.alreadydied);
    EXPECT_TRUE(w.musclesOff());
    w.run(0.12);
    EXPECT_TRUE(leg);
    w.run(0.06);
    EXPECT_FALSE(leg);
    for (const char* limb : {"Body", "Head", "LowerLegL", "UpperLegR"}) EXPECT_NE(w.limb(limb), nullptr) << limb;
    EXPECT_EQ(w.rootsNamed("AcidMelt"), 1) << "a splash at the pool";
    const auto deaths = events.deaths();
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0]["cause"], "acid");
}

// The body shape is not a "Player" limb: it melts like any object, and the
// fighter's health is untouched.
TEST_F(Pools, TheBodyShapeInAPoolGoesWithoutHarm) {
    engine::Ref<engine::GameObject> body = w.limb("Body");
    pool("WaterPool").onTriggerEnter2D(w.shape("Body"));
    w.run(0.18);
    EXPECT_FALSE(body);
    EXPECT_FLOAT_EQ(w.health().health, 100.0f);
    EXPECT_FALSE(w.health().alreadydied);
}

TEST_F(Pools, AShotIsRemovedAtOnce) {
    engine::Ref<engine::GameObject> shot = w.clone("bullet_rifle", {-20.0f, 40.0f});
    ASSERT_TRUE(shot);
    pool("AcidPool").onTriggerEnter2D(*shot->getComponent<engine::Collider2D>());
    w.frames(1);
    EXPECT_FALSE(shot);
}

// Every entry counts; only the first four flare up.
TEST_F(Pools, TheFifthEntryIntoAFirePoolShowsNoFlame) {
    acidscript& fire = pool("FirePool");
    for (int i = 0; i < 6; ++i) {
        fire.onTriggerEnter2D(pebble(i));
        EXPECT_EQ(w.rootsNamed("FireFlame"), std::min(i + 1, 4)) << "entry " << i + 1;
    }
    const auto* counter = fire.type()->field("counter");
    EXPECT_EQ(counter->write(fire), 6);
}

// Water throws its splash at the middle or one unit left of it, a little up.
TEST_F(Pools, WaterSplashesBesideItsMiddle) {
    acidscript& water = pool("WaterPool");
    const engine::Vec2 middle = water.transform().position();
    bool left = false, centre = false;
    for (int i = 0; i < 12; ++i) {
        water.onTriggerEnter2D(pebble(i));
        engine::GameObject* splash = w.rootList("WaterSplash").back();
        const engine::Vec2 d = splash->transform().position() - middle;
        EXPECT_TRUE(d.x == -1.0f || d.x == 0.0f) << d.x;
        EXPECT_GE(d.y, 0.1f);
        EXPECT_LE(d.y, 0.15f);
        left |= d.x == -1.0f;
        centre |= d.x == 0.0f;
    }
    EXPECT_TRUE(left && centre);
}

// The scene's trap falls into the water: one splash for the trap, it sinks
// through the bed and is gone soon after.
TEST_F(Pools, TheTrapSinksInTheWater) {
    engine::Ref<engine::GameObject> trap = w.find("Trap");
    acidscript& water = pool("WaterPool");
    ASSERT_TRUE(w.runUntil([&] { return water.trapdestroy; }, 3.0));
    const float bed = w.find("WaterPool/Bed")->transform().position().y;
    ASSERT_TRUE(w.runUntil([&] { return !trap || trap->transform().position().y < bed; }, 1.0));
    ASSERT_TRUE(w.runUntil([&] { return !trap; }, 1.1));
}

}  // namespace
