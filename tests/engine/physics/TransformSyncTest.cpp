/*
 * Checks that transforms and physics bodies agree on where things are, in both directions. Poses
 * that code sets on a transform reach the body with the next step, and after the step a dynamic
 * body's world pose is written back to its transform, through any parents. The tests cover the
 * awkward cases: turned and scaled parents, bodies nested in bodies, kinematic children, and
 * rounding that must not pass for a move. Most scenes have gravity, which gives the bodies
 * something to do.
 */
#include <gtest/gtest.h>

#include "PhysicsTestScene.h"
#include "engine/core/MathUtil.h"

namespace physics_test {
namespace {

TEST_F(PhysicsScene, DynamicBodyUnderATurnedScaledParentWritesItsWorldPose) {
    GameObject* root = object("Fighter", {3, 4});
    root->transform().setLocalRotation(30.0f);
    // An uneven scale under a rotation means the limb's local pose differs clearly from its world
    // pose, so writing the body's pose straight into the local one would fail.
    root->transform().setLocalScale({2.0f, 0.5f});
    GameObject* limb = object("Limb", {0, 0}, root);
    limb->transform().setLocalPosition({1, 1});
    limb->addComponent<Rigidbody2D>()->setAngularVelocity(90.0f);
    limb->addComponent<BoxCollider2D>();
    auto* rb = limb->getComponent<Rigidbody2D>();
    rb->setAngularDrag(0.0f);
    const float startY = limb->transform().position().y;
    step(10);
    EXPECT_NEAR(limb->transform().position().x, rb->position().x, 1e-4f);
    EXPECT_NEAR(limb->transform().position().y, rb->position().y, 1e-4f);
    // Comparing by deltaAngle ignores whole turns, as the two angles need not be wrapped alike.
    EXPECT_NEAR(math::deltaAngle(limb->transform().rotation(), rb->rotation()), 0.0f, 1e-3f);
    EXPECT_LT(rb->position().y, startY - 0.1f);  // it fell
}

TEST_F(PhysicsScene, NestedBodiesMadeChildFirstWriteBackTheirBodiesPoses) {
    // Bodies made before their parents' bodies: the write-back still
    // places parents first, or children land where the old parent pose puts them.
    GameObject* hand = box("Hand", {2, 5}, {0.2f, 0.2f});
    GameObject* arm = box("Arm", {1, 5}, {0.5f, 0.2f});
    GameObject* torso = box("Torso", {0, 5}, {0.4f, 1.0f});
    arm->transform().setParent(&torso->transform());
    hand->transform().setParent(&arm->transform());
    // Each part gets a motion of its own, so every step changes each pose relative to its parent.
    // Checking after each step catches an error that a later write-back might hide.
    torso->getComponent<Rigidbody2D>()->setAngularVelocity(200.0f);
    arm->getComponent<Rigidbody2D>()->setAngularVelocity(-150.0f);
    hand->getComponent<Rigidbody2D>()->setVelocity({3, 4});
    for (int i = 0; i < 10; ++i) {
        step();
        for (GameObject* part : {torso, arm, hand}) {
            const auto* rb = part->getComponent<Rigidbody2D>();
            EXPECT_NEAR(Vec2::distance(part->transform().position(), rb->position()), 0.0f, 1e-4f) << part->name();
            EXPECT_NEAR(math::deltaAngle(part->transform().rotation(), rb->rotation()), 0.0f, 1e-2f) << part->name();
        }
    }
}

TEST_F(PhysicsScene, KinematicChildFollowsItsFallingParentAndKeepsItsPlace) {
    GameObject* hand = ball("Hand", {0, 5}, 0.2f);
    GameObject* gun = box("Gun", {0, 0}, {0.6f, 0.2f}, BodyType::Kinematic);
    gun->transform().setParent(&hand->transform(), false);
    // The gun's near edge is 0.3 from the hand's centre, clear of the ball, so the two do not push
    // each other.
    gun->transform().setLocalPosition({0.6f, 0.0f});
    step(20);
    // The place is compared almost exactly, because the kinematic body must not write a pose of
    // its own over it.
    EXPECT_FLOAT_EQ(gun->transform().localPosition().x, 0.6f);
    EXPECT_FLOAT_EQ(gun->transform().localPosition().y, 0.0f);
    auto* gunBody = gun->getComponent<Rigidbody2D>();
    // After 20 steps the hand falls at about 4, so the gun's body trails its transform by about 4
    // * 0.02 = 0.08.
    const Vec2 handVelocity = hand->getComponent<Rigidbody2D>()->velocity();
    // The body takes the pose its transform had before the step.
    EXPECT_NEAR(Vec2::distance(gunBody->position(), gun->transform().position()), handVelocity.magnitude() * kStep,
                1e-3f);
    // The hand falls straight down, so the lag shows in y only.
    EXPECT_NEAR(gunBody->position().x, 0.6f, 1e-4f);
}

TEST_F(PhysicsScene, TransformMovedByCodeMovesTheBodyAndKeepsItsVelocity) {
    GameObject* crate = box("Crate", {0, 0}, {1, 1});
    auto* rb = crate->getComponent<Rigidbody2D>();
    rb->setGravityScale(0.0f);
    rb->setVelocity({1, 0});
    step();
    crate->transform().setPosition({10, 10});
    crate->transform().setRotation(45.0f);
    // The body is put at (10, 10) before the step and then moves for 0.02 s at speed 1, which
    // gives x = 10.02. Exactly 10 would mean that the move had wiped out the velocity.
    step();
    EXPECT_NEAR(rb->position().x, 10.02f, 1e-4f);
    EXPECT_NEAR(rb->position().y, 10.0f, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 45.0f, 1e-3f);
    EXPECT_NEAR(crate->transform().position().x, 10.02f, 1e-4f);
}

TEST_F(PhysicsScene, RestingBodyIsNotNudgedByItsOwnWriteBack) {
    GameObject* root = object("Arena", {0.3f, 0.7f});
    // Turning a world pose into a local one and back under a 17 degree parent is subject to
    // rounding. If the sync took that tiny difference for a move by code, the body would creep a
    // little with each step.
    root->transform().setLocalRotation(17.0f);
    GameObject* crate = box("Crate", {0, 0}, {1, 1});
    crate->transform().setParent(&root->transform());
    crate->getComponent<Rigidbody2D>()->setGravityScale(0.0f);
    step(2);
    const Vec2 before = crate->getComponent<Rigidbody2D>()->position();
    step(50);
    // Exact equality is meant here, since a tolerance could hide a slow drift.
    EXPECT_EQ(crate->getComponent<Rigidbody2D>()->position(), before);
}

TEST_F(PhysicsScene, ScaleChangeRebuildsTheShape) {
    box("Ground", {0, 0}, {10, 1}, BodyType::Static);
    GameObject* crate = box("Crate", {0, 2}, {1, 1});
    step(60);
    // The ground's top is at 0.5 and the crate's half height is 0.5, so it rests at 1.
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.02f);
    crate->transform().setLocalScale({1.0f, 3.0f});
    step(60);
    // At three times the height the half height is 1.5 and the crate rests at 2. It starts out
    // sunk 1 deep in the ground, so the rebuilt shape has to be pushed up.
    EXPECT_NEAR(crate->transform().position().y, 2.0f, 0.02f);
    EXPECT_NEAR(crate->getComponent<BoxCollider2D>()->bounds().size().y, 3.0f, 0.05f);
}

TEST_F(PhysicsScene, StaticSceneryMovedByCodeMovesItsShape) {
    GameObject* wall = box("Wall", {0, 0}, {1, 1}, BodyType::Static);
    wall->transform().setPosition({5, 0});
    // The simulation never moves a static shape by itself, so the new place can only come from the
    // transform.
    step();
    EXPECT_NEAR(wall->getComponent<BoxCollider2D>()->bounds().center().x, 5.0f, 1e-4f);
}

}  // namespace
}  // namespace physics_test
