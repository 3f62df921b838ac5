#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "game/hazards/RotateScript.h"
#include "game/weapons/Gun.h"
#include "tests/game/hazards/HazardWorld.h"

using namespace hazards_test;

namespace {

class LethalContact : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(w.open());
        w.run(0.5);
    }
    HazardWorld w;
};

// A needle rising into the standing fighter's foot: dead at full health,
// every limb still there, limp.
TEST_F(LethalContact, APlainHazardKillsAtFullHealthAndTheBodyStaysLimp) {
    ASSERT_FLOAT_EQ(w.health().health, 100.0f);
    ASSERT_NE(w.clone("hazard_needle", w.at("LowerLegR") + engine::Vec2{0.1f, 0.2f}), nullptr);
    ASSERT_TRUE(w.runUntil([&] { return w.health().alreadydied; }, 1.0));
    EXPECT_FLOAT_EQ(w.health().health, 0.0f);
    EXPECT_TRUE(w.musclesOff());
    w.run(1.0);
    for (const char* limb : {"Body", "Head", "LowerLegL", "LowerLegR", "UpperLegL", "UpperLegR", "LowerArmL"})
        EXPECT_NE(w.limb(limb), nullptr) << limb;
}

// The flame kills, and each limb it touched burns away 0.15 s after.
TEST_F(LethalContact, AFlameBurnsAwayTheLimbItTouched) {
    engine::Ref<engine::GameObject> leg = w.limb("LowerLegR");
    engine::Ref<engine::GameObject> flame = w.clone("hazard_flame", {-20.0f, 40.0f});
    RotateScript* fire = flame->transform().find("Fire")->gameObject().getComponent<RotateScript>();
    w.frames(1);
    fire->onTriggerEnter2D(w.shape("LowerLegR"));
    EXPECT_TRUE(w.health().alreadydied);
    w.run(0.12);
    EXPECT_TRUE(leg);
    w.run(0.06);
    EXPECT_FALSE(leg);
    EXPECT_NE(w.limb("LowerLegL"), nullptr);
    EXPECT_NE(w.limb("Body"), nullptr);
}

// A bolt ends its whole strike shortly after it meets anything, and only a
// gun nobody holds is taken.
TEST_F(LethalContact, ABoltTakesALooseGunAndEndsItsStrike) {
    engine::Ref<engine::GameObject> strike = w.clone("hazard_lightning", {-20.0f, 40.0f});
    RotateScript* bolt = strike->transform().find("Bolt")->gameObject().getComponent<RotateScript>();
    engine::Ref<engine::GameObject> loose = w.clone("gun_rifle", {-25.0f, 40.0f});
    engine::Ref<engine::GameObject> marked = w.clone("gun_rifle", {-30.0f, 40.0f});
    w.frames(1);
    marked->getComponent<Gun>()->alreadyequipped = true;
    bolt->onTriggerEnter2D(*marked->getComponent<engine::Collider2D>());
    bolt->onTriggerEnter2D(*loose->getComponent<engine::Collider2D>());
    w.run(0.1);
    EXPECT_FALSE(loose);
    EXPECT_TRUE(marked);
    EXPECT_TRUE(strike) << "0.9 s after a contact, but 0.8 s after it appeared";
    w.run(0.75);
    EXPECT_FALSE(strike);
}

}  // namespace
