// Fist punches on a level enemy: a kinematic fist brought to rest just
// under a weightless enemy body, so the contact begins with no push of its
// own and what the enemy gains is the punch alone.
#include <gtest/gtest.h>

#include "engine/core/ProjectSettings.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/PlayerPunch.h"
#include "game/ragdoll/FlopkinController.h"
#include "tests/game/combat/CombatWorld.h"
#include "tests/game/ragdoll/SeamDoubles.h"

using combat_test::CombatWorld;

namespace {

constexpr float kFistRadius = 0.1f;
// The enemy's lower face, where the punch lands: the world point (3, 4).
constexpr engine::Vec2 kStrikePoint{3.0f, 4.0f};
constexpr engine::Vec2 kAway{-20.0f, -20.0f};

class Punch : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject* fighter = w.runtime.createObject("Fighter");
        controller = fighter->addComponent<Flopkins::FlopkinController>();
        hand = fighter->addComponent<ragdoll_test::FakeHand>();
        engine::GameObject* root = w.runtime.createObject("Root", fighter);
        fist = w.runtime.createObject("Fist", root);
        fistBody = fist->addComponent<engine::Rigidbody2D>();
        fistBody->setBodyType(engine::BodyType::Kinematic);
        fistBody->setPosition(kAway);
        fist->addComponent<engine::CircleCollider2D>()->setRadius(kFistRadius);
        punch = fist->addComponent<PlayerPunch>();
        punch->flopkinController = controller;
        punch->ınteract = hand;

        engine::GameObject* enemy = w.rig("Enemy", "BodyEnemy", {}, {1.0f, 1.0f});
        enemyBody = CombatWorld::limbOf(*enemy).getComponent<engine::Rigidbody2D>();
        enemyBody->setBodyType(engine::BodyType::Dynamic);
        enemyBody->setGravityScale(0.0f);
        enemyBody->setMass(1.0f);
        enemyBody->setFreezeRotation(true);
        step();  // every hook has started
        punchesSoFar = w.count("punhced");
    }

    void step(int n = 1) {
        for (; n > 0; --n) w.runtime.tick(engine::ProjectSettings::current().fixedStep);
    }
    // The enemy at rest right above the fist, for one step; true when that
    // contact punched.
    bool strike() {
        enemyBody->setPosition({kStrikePoint.x, kStrikePoint.y + 0.5f});
        enemyBody->setVelocity({});
        fistBody->setPosition({kStrikePoint.x, kStrikePoint.y - kFistRadius - 0.002f});
        step();
        const int punches = w.count("punhced");
        const bool punched = punches > punchesSoFar;
        punchesSoFar = punches;
        return punched;
    }
    void withdraw() {
        fistBody->setPosition(kAway);
        step();
    }

    CombatWorld w;
    Flopkins::FlopkinController* controller = nullptr;
    ragdoll_test::FakeHand* hand = nullptr;
    engine::GameObject* fist = nullptr;
    engine::Rigidbody2D* fistBody = nullptr;
    PlayerPunch* punch = nullptr;
    engine::Rigidbody2D* enemyBody = nullptr;
    int punchesSoFar = 0;
};

TEST_F(Punch, LandingAtThreeFourAddsTheImpulseThirtyTwoThenTheForceThreeFour) {
    punch->punchforce = 10.0f;
    ASSERT_TRUE(strike());
    const engine::Vec2 afterImpulse = enemyBody->velocity();
    EXPECT_NEAR(afterImpulse.x, 30.0f, 1e-3f);
    // The point lies between the shapes' skins, a few thousandths under y = 4.
    EXPECT_NEAR(afterImpulse.y, 2.0f, 5e-3f);
    step();
    // The force acts over the next step: (3, 4) for 0.02 s on a mass of 1.
    const engine::Vec2 gained = enemyBody->velocity() - afterImpulse;
    EXPECT_NEAR(gained.x, 3.0f * 0.02f, 1e-4f);
    EXPECT_NEAR(gained.y, 4.0f * 0.02f, 2e-4f);
}

TEST_F(Punch, AGunInHandStopsThePunch) {
    engine::GameObject* gun = w.runtime.createObject("Gun");
    hand->item = gun;
    EXPECT_FALSE(strike());
    EXPECT_NEAR(enemyBody->velocity().x, 0.0f, 1e-4f);
    withdraw();
    hand->item = nullptr;
    EXPECT_TRUE(strike()) << "the empty hand punches again";
}

TEST_F(Punch, OnePunchActsInAnyFifthOfASecond) {
    ASSERT_TRUE(strike());
    withdraw();
    step(3);
    EXPECT_FALSE(strike()) << "0.1 s after the first";
    withdraw();
    step(5);
    EXPECT_TRUE(strike()) << "0.24 s after the first";
}

TEST_F(Punch, OnlyLevelEnemiesAreHitAndOnlyWhileTheControllersTimerRuns) {
    CombatWorld::limbOf(*w.find("Enemy")).setTag("BodyPlayer");
    EXPECT_FALSE(strike()) << "a duel fighter";
    withdraw();
    CombatWorld::limbOf(*w.find("Enemy")).setTag("Enemy");
    controller->startFight = true;
    step(16);
    EXPECT_FALSE(strike()) << "the fight's first 0.3 s are over";
}

}  // namespace
