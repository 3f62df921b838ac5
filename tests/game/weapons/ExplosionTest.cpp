/*
 * Checks the push of an explosion, first on free limbs placed by hand in an empty world, then on a
 * fighter in the loaded arena hit by a cloned rocket impact. Both tests judge the blast by the
 * velocities it leaves.
 */
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/ragdoll/RagdollLimb.h"
#include "game/weapons/Explosion.h"
#include "tests/game/weapons/WeaponsWorld.h"

using namespace weapons_test;

namespace {

// A free limb floating at p; a ragdoll's centre when centre is set.
engine::Rigidbody2D& limbAt(engine::Runtime& runtime, engine::Vec2 p, bool centre) {
    engine::GameObject* go = runtime.createObject("Limb");
    go->transform().setPosition(p);
    auto* body = go->addComponent<engine::Rigidbody2D>();
    // Without gravity the limb is still at rest when the blast comes.
    body->setGravityScale(0.0f);
    go->addComponent<engine::CircleCollider2D>()->setRadius(0.1f);
    go->addComponent<RagdollLimb>()->isCenterOfRagdoll = centre;
    return *body;
}

TEST(ExplosionTest, PushesRagdollCentresHarderTheFurtherOutTheyLie) {
    WeaponsWorld w;
    engine::Rigidbody2D& near = limbAt(w.runtime, {0.5f, 0.0f}, true);
    engine::Rigidbody2D& far = limbAt(w.runtime, {-1.5f, 0.0f}, true);
    engine::Rigidbody2D& plain = limbAt(w.runtime, {0.0f, 1.0f}, false);
    engine::Rigidbody2D& outside = limbAt(w.runtime, {0.0f, -2.5f}, true);
    w.frames(1);
    engine::GameObject* blast = w.runtime.createObject("Blast");
    blast->addComponent<Explosion>()->explode();
    // Velocity times mass is the impulse, 100 per unit of distance: 0.5 gives 50, and 1.5 to the
    // left gives -150.
    EXPECT_NEAR(near.velocity().x * near.mass(), 0.5f * 100.0f, 1e-2f);
    EXPECT_NEAR(far.velocity().x * far.mass(), -1.5f * 100.0f, 1e-2f);
    // The plain limb is nearer than the far one but is no centre; the last is a centre but 2.5
    // units away, out of reach.
    EXPECT_EQ(plain.velocity(), engine::Vec2{});
    EXPECT_EQ(outside.velocity(), engine::Vec2{});
}

TEST(ExplosionTest, ARocketBurstingAtAFightersFeetThrowsItUpAndAway) {
    WeaponsWorld w;
    ASSERT_TRUE(w.open("Game"));
    w.run(0.5);
    engine::GameObject& torso = w.body("Player1");
    // Below and to the left of the torso, so being thrown away from it means up and to the right.
    w.clone("impact_rocket", torso.transform().position() - engine::Vec2{0.5f, 1.5f});
    w.frames(1);
    const engine::Vec2 v = torso.getComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_GT(v.y, 3.0f);
    EXPECT_GT(v.x, 0.5f);
}

}  // namespace
