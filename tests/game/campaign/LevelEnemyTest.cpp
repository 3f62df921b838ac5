// The level enemy of a real level scene with its brain and health.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "game/campaign/AIBehaviourScript.h"
#include "game/health/EnemyHealth.h"
#include "game/health/PlayerHealth.h"
#include "tests/support/GameWorld.h"

namespace {

using game_test::GameWorld;

// Moves every limb of a fighter by the same offset, so its joints hold.
void moveRig(engine::GameObject& fighter, engine::Vec2 offset) {
    std::vector<engine::Rigidbody2D*> limbs;
    fighter.getComponentsInChildren(limbs);
    for (engine::Rigidbody2D* limb : limbs) {
        limb->setPosition(limb->position() + offset);
        limb->setVelocity({});
    }
}

TEST(LevelEnemy, ADeadEnemyStaysWhereItIsWhilePatrolling) {
    GameWorld world;
    ASSERT_TRUE(world.load("1"));
    engine::GameObject* enemy = world.find("voyvoda2");
    ASSERT_NE(enemy, nullptr);
    AIBehaviourScript* brain = enemy->getComponent<AIBehaviourScript>();
    EnemyHealth* health = enemy->getComponent<EnemyHealth>();
    ASSERT_TRUE(brain && health);
    world.run(1.0);
    health->health = 0;
    health->deadCheck();
    world.run(3.0);  // the limp body settles
    const float at = brain->bodytransform->transform().position().x;
    brain->keepmoving = true;
    brain->targetint = 2;
    world.run(2.0);
    EXPECT_LT(brain->bodytransform->transform().position().x, at + 0.3f) << "no walking push to the right";
}

TEST(LevelEnemy, ALivingEnemyPatrols) {
    GameWorld world;
    ASSERT_TRUE(world.load("1"));
    AIBehaviourScript* brain = world.find("voyvoda2")->getComponent<AIBehaviourScript>();
    world.run(0.5);
    const float at = brain->bodytransform->transform().position().x;
    world.run(2.0);
    EXPECT_GT(std::abs(brain->bodytransform->transform().position().x - at), 1.0f);
}

// A bladed enemy of a later level cuts the player with its knife: the
// whole enemy is moved so its knife lies on the player's body.
TEST(LevelEnemy, ABladedEnemysKnifeCutsThePlayer) {
    GameWorld world;
    ASSERT_TRUE(world.load("9"));
    world.run(1.0);
    engine::GameObject* enemy = world.find("voyvoda2 (1)");
    engine::GameObject* knife = world.find("voyvoda2 (1)/Root/LowerArmL/Knife");
    engine::GameObject* player = world.find("Stickman Player(Clone)");
    ASSERT_TRUE(enemy && knife && player);
    engine::GameObject* body = world.find("Stickman Player(Clone)/Root/Body");
    ASSERT_NE(body, nullptr);
    PlayerHealth* health = player->getComponent<PlayerHealth>();
    ASSERT_NE(health, nullptr);
    const float full = health->health;
    const engine::Vec2 edge = knife->transform().transformPoint({0.0f, -0.52f});
    const engine::Vec2 offset = body->transform().position() - edge;
    moveRig(*enemy, offset);
    ASSERT_TRUE(world.runUntil([&] { return health->health < full; }, 1.0)) << "the knife cuts";
    EXPECT_FLOAT_EQ(health->health, full - health->damageKnife) << "by the knife's damage";
}

// Two enemies walking into each other both turn back at their bumpers.
TEST(LevelEnemy, TwoEnemiesMeetingBothTurnBack) {
    GameWorld world;
    ASSERT_TRUE(world.load("4"));
    world.run(0.5);
    engine::GameObject* first = world.find("voyvoda2");
    engine::GameObject* second = world.find("voyvoda2 (1)");
    ASSERT_TRUE(first && second);
    AIBehaviourScript* left = first->getComponent<AIBehaviourScript>();
    AIBehaviourScript* right = second->getComponent<AIBehaviourScript>();
    const engine::Vec2 meet = left->bodytransform->transform().position() + engine::Vec2{3.0f, 0.0f};
    moveRig(*second, meet - right->bodytransform->transform().position());
    left->targetint = 2;
    right->targetint = 1;
    left->keepmoving = right->keepmoving = true;
    EXPECT_TRUE(world.runUntil([&] { return left->targetint == 1 && right->targetint == 2; }, 4.0))
        << "the left one turns left, the right one right";
}
}  // namespace
