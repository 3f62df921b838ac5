// The level enemy of a real level scene with its brain and health.
#include <gtest/gtest.h>

#include "game/campaign/AIBehaviourScript.h"
#include "game/health/EnemyHealth.h"
#include "tests/support/GameWorld.h"

namespace {

using game_test::GameWorld;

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

}  // namespace
