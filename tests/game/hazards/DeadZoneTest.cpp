/*
 * Checks what the kill zone does to a fighter, a gun and a trap that touch it. The fixture opens
 * the scene and finds the zone; tests then either call its trigger handler directly, for one exact
 * contact, or put an object above it and let physics bring the contact about. Effects and removals
 * are watched through root names and through references that turn false on destruction.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/ProjectSettings.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/Layers.h"
#include "game/hazards/Dead_zone.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Interact.h"
#include "tests/game/hazards/HazardWorld.h"

using namespace hazards_test;

namespace {

// The scene's kill zone, at the bottom of the pit.
class KillZone : public ::testing::Test {
protected:
    // A fatal failure here makes the framework skip the test body, so zone is not used unset when
    // the scene fails to open.
    void SetUp() override {
        ASSERT_TRUE(w.open());
        zone = w.find("KillZone")->getComponent<Dead_zone>();
    }
    engine::Vec2 zoneCentre() const { return zone->transform().position(); }

    HazardWorld w;
    Dead_zone* zone = nullptr;
};

// Health before the contact, the layer put on the touching limb, and the burst expected from the
// two.
struct BurstCase {
    float health;
    std::string layer;
    std::string burst;  // empty: none
    friend void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.health << " on " << c.layer; }
};

// KillZone already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class KillZoneBurst : public KillZone, public ::testing::WithParamInterface<BurstCase> {};

// The first blow (damageSniper, 35) is dealt before the burst is chosen.
TEST_P(KillZoneBurst, ABurstShowsOnlyWhenTheFirstBlowLeftTheFighterAlive) {
    const BurstCase& c = GetParam();
    PlayerHealth& health = w.health();
    health.health = c.health;
    engine::GameObject* limb = w.limb("Head");
    limb->setLayer(engine::ProjectSettings::current().layerOf(c.layer));
    zone->onTriggerEnter2D(w.shape("Head"));
    // Zero in every case: from 100 the first blow leaves 65, yet the same contact still takes the
    // rest.
    EXPECT_FLOAT_EQ(health.health, 0.0f);
    EXPECT_TRUE(health.alreadydied);
    // Both names are checked, so a burst of the wrong colour fails too. An empty expectation
    // matches neither name and requires both lists to be empty.
    for (const char* name : {"DeathBurstRed", "DeathBurstBlue"}) {
        const auto bursts = w.rootList(name);
        if (c.burst != name) {
            EXPECT_TRUE(bursts.empty()) << name;
            continue;
        }
        ASSERT_EQ(bursts.size(), 1u) << name;
        EXPECT_LT(engine::Vec2::distance(bursts[0]->transform().position(), limb->transform().position()), 0.01f);
    }
}

// After the blow of 35, 100 leaves 65 and bursts, 35 leaves exactly 0 and does not, and 20 is
// already overspent. Default shows that a living fighter on another layer gets no burst.
INSTANTIATE_TEST_SUITE_P(Cases, KillZoneBurst,
                         ::testing::Values(BurstCase{100, "Player", "DeathBurstRed"},
                                           BurstCase{100, "Player2", "DeathBurstBlue"},
                                           BurstCase{100, "Default", ""}, BurstCase{35, "Player", ""},
                                           BurstCase{20, "Player2", ""}));

TEST_F(KillZone, ABurstGoesAfterTwoSeconds) {
    zone->onTriggerEnter2D(w.shape("Head"));
    ASSERT_EQ(w.rootsNamed("DeathBurstRed"), 1);
    w.run(1.9);
    EXPECT_EQ(w.rootsNamed("DeathBurstRed"), 1);
    w.run(0.2);
    EXPECT_EQ(w.rootsNamed("DeathBurstRed"), 0);
}

// A gun that falls in is taken (nobody can pick it up meanwhile); the one in
// a fighter's hand stays there.
TEST_F(KillZone, TakesALooseGunButNotAHeldOne) {
    engine::Ref<engine::GameObject> loose = w.clone("gun_pistol", zoneCentre() + engine::Vec2{0.0f, 2.0f});
    ASSERT_TRUE(loose);
    // The test for a destroyed gun comes first, because the component can be read only while the
    // object exists.
    ASSERT_TRUE(w.runUntil([&] { return !loose || loose->getComponent<Gun>()->alreadyequipped; }, 2.0));
    w.run(0.1);
    EXPECT_FALSE(loose);

    engine::GameObject* hand = w.find("Player1/Root/LowerArmR/HandAnchor");
    engine::Ref<engine::GameObject> held = w.clone("gun_pistol", hand->transform().position());
    Interact* interact = w.find("Player1/Root/LowerArmR/Interact")->getComponent<Interact>();
    ASSERT_TRUE(w.runUntil([&] { return interact->currentInteractable == held.get(); }, 0.5));
    // The gun stays in the hand, away from the pit, so the contact is made by hand once the pickup
    // is confirmed.
    zone->onTriggerEnter2D(*held->getComponent<engine::Collider2D>());
    w.run(0.2);
    EXPECT_TRUE(held);
    EXPECT_EQ(interact->currentInteractable, held.get());
}

// A trap sinks out of sight: held in place, lowered a little every step,
// gone a second after it first touched; the hazard layers stop colliding.
TEST_F(KillZone, ATrapSinksAndGoes) {
    engine::Ref<engine::GameObject> trap = w.find("Trap");
    auto* body = trap->getComponent<engine::Rigidbody2D>();
    body->setPosition(zoneCentre() + engine::Vec2{0.0f, 1.5f});
    // The frozen height marks the first touch, and the one-second life is timed from here: still
    // there after 0.5 s, gone after 0.5 + 0.55 = 1.05 s.
    ASSERT_TRUE(w.runUntil([&] { return body->freezePositionY(); }, 1.0));
    EXPECT_TRUE(engine::Physics2D::getIgnoreLayerCollision(Layers::HazardA, Layers::HazardB));
    const float top = trap->transform().position().y;
    w.run(0.5);
    ASSERT_TRUE(trap);
    EXPECT_LT(trap->transform().position().y, top - 0.2f);
    EXPECT_TRUE(body->freezePositionX());
    w.run(0.55);
    EXPECT_FALSE(trap);
}

}  // namespace
