/*
 * Checks what a Rigidbody2D does with mass, forces, torques, moves, freezes and sleep, by
 * comparing its velocity, angle or position with values worked out by hand. Each test makes bodies
 * with box(), sets them up, advances the simulation with step() and reads the result from the body
 * or its transform. WeightlessScene is used where a fall would blur the result, PhysicsScene where
 * gravity is part of the check or is switched off for one body. Angles and angular velocities are
 * in degrees, while torque divided by inertia gives radians, hence the kRad2Deg factors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SpringJoint2D.h"

namespace physics_test {
namespace {

struct PushCase {
    ForceMode2D mode;
    float speedRightAway;   // before any step
    float speedAfterStep;   // after one step
    float speedAfterTwo;    // a force lasts one step only
};

class PushModes : public WeightlessScene, public ::testing::WithParamInterface<PushCase> {};

// The reading before the first step tells the modes apart: an impulse changes the velocity at
// once, a force waits for the step. The second step shows that the force is used up, since a force
// that stayed on would bring the speed to 0.2.
TEST_P(PushModes, ForceActsOverOneStepImpulseAtOnce) {
    const PushCase& c = GetParam();
    auto* rb = box("Crate", {0, 0}, {1, 1})->getComponent<Rigidbody2D>();
    rb->setMass(2.0f);
    rb->addForce({10.0f, 0.0f}, c.mode);
    EXPECT_NEAR(rb->velocity().x, c.speedRightAway, 1e-5f);
    step();
    EXPECT_NEAR(rb->velocity().x, c.speedAfterStep, 1e-5f);
    step();
    EXPECT_NEAR(rb->velocity().x, c.speedAfterTwo, 1e-5f);
}

// Force 10 on mass 2 for 0.02 s gives 0.1; impulse 10 on mass 2 gives 5.
INSTANTIATE_TEST_SUITE_P(Modes, PushModes,
                         ::testing::Values(PushCase{ForceMode2D::Force, 0.0f, 0.1f, 0.1f},
                                           PushCase{ForceMode2D::Impulse, 5.0f, 5.0f, 5.0f}));

TEST_F(PhysicsScene, GravityScaleScalesTheFall) {
    struct Case {
        float scale;
        float speedAfterFiveSteps;
    };
    // Five steps of 0.02 s last 0.1 s, so -1 at scale 1 means a gravity of -10. The other speeds
    // follow in proportion, and a negative scale makes the crate rise.
    const Case cases[] = {{1.0f, -1.0f}, {2.0f, -2.0f}, {0.0f, 0.0f}, {-1.0f, 1.0f}};
    std::vector<Rigidbody2D*> bodies;
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Unit crates 3 apart never touch, so each one's speed depends on its own scale alone.
        auto* rb = box("Crate" + std::to_string(i), {float(i) * 3.0f, 0.0f}, {1, 1})->getComponent<Rigidbody2D>();
        rb->setGravityScale(cases[i].scale);
        bodies.push_back(rb);
    }
    step(5);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(bodies[i]->velocity().y, cases[i].speedAfterFiveSteps, 1e-4f) << "scale " << cases[i].scale;
}

TEST_F(WeightlessScene, InertiaComesFromShapeAndMassAndCanBeSetAndReset) {
    GameObject* go = box("Plank", {0, 0}, {1, 2});
    auto* rb = go->getComponent<Rigidbody2D>();
    rb->setMass(2.0f);
    // A solid box has the inertia m(w² + h²)/12 about its centre, here 2 * 5 / 12, about 0.833.
    const float fromShape = 2.0f * (1.0f + 4.0f) / 12.0f;
    EXPECT_NEAR(rb->inertia(), fromShape, 1e-4f);

    rb->setInertia(5.0f);
    // A set inertia survives a change of the shapes.
    go->getComponent<BoxCollider2D>()->setSize({3, 3});
    EXPECT_FLOAT_EQ(rb->inertia(), 5.0f);
    // The impulse of 10 on the set inertia of 5 gives 2 rad/s, about 114.6 degrees per second.
    // This shows that the simulation uses the set value and that the getter does not merely repeat
    // it.
    rb->addTorque(10.0f, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->angularVelocity(), 2.0f * math::kRad2Deg, 1e-3f);

    // The reset goes back to the shape as it is now, 3 by 3, which gives 3 and not the 0.833 of
    // the first size.
    rb->resetInertia();
    EXPECT_NEAR(rb->inertia(), 2.0f * (9.0f + 9.0f) / 12.0f, 1e-4f);
}

TEST_F(WeightlessScene, TinyInertiaStillTurnsTheBody) {
    auto* rb = box("Limb", {0, 0}, {0.2f, 1})->getComponent<Rigidbody2D>();
    rb->setInertia(0.001f);
    // Equal impulse and inertia give 1 rad/s, about 57.3 degrees per second. An inertia rounded to
    // zero or raised to some minimum would miss this.
    rb->addTorque(0.001f, ForceMode2D::Impulse);
    EXPECT_NEAR(rb->angularVelocity(), 1.0f * math::kRad2Deg, 0.05f);
}

TEST_F(WeightlessScene, CustomCentreOfMassHoldsThroughShapeChanges) {
    GameObject* go = box("Torso", {1, 1}, {1, 1});
    auto* rb = go->getComponent<Rigidbody2D>();
    EXPECT_NEAR(rb->centerOfMass().x, 0.0f, 1e-6f);
    rb->setCenterOfMass({0.0f, -0.4f});
    // Moving the shape would shift a computed centre to x = 0.3. The custom one has to stay at y =
    // -0.4, which is 1 - 0.4 = 0.6 in the world.
    go->getComponent<BoxCollider2D>()->setOffset({0.3f, 0.0f});
    EXPECT_NEAR(rb->centerOfMass().y, -0.4f, 1e-6f);
    EXPECT_NEAR(rb->worldCenterOfMass().y, 0.6f, 1e-5f);
    rb->resetCenterOfMass();
    EXPECT_NEAR(rb->centerOfMass().x, 0.3f, 1e-5f);
}

struct TurnCase {
    float from;
    float to;
    float expectedRotation;  // the body's angle after one step
};

class RotationMoves : public WeightlessScene, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(RotationMoves, ReachTheAngleTheShortWayInOneStep) {
    const TurnCase& c = GetParam();
    GameObject* go = box("Limb", {0, 0}, {0.3f, 1.0f});
    go->transform().setRotation(c.from);
    auto* rb = go->getComponent<Rigidbody2D>();
    // Without angular drag nothing but the requested move affects the angle.
    rb->setAngularDrag(0.0f);
    // This step carries the starting rotation from the transform to the body before the move is
    // asked for.
    step();
    rb->moveRotation(c.to);
    step();
    EXPECT_NEAR(rb->rotation(), c.expectedRotation, 0.01f);
    EXPECT_NEAR(math::normalizeAngle(go->transform().rotation()), math::normalizeAngle(c.to), 0.01f);
}

// The body's angle is not wrapped: from 350 to 10 the short way is +20 and ends at 370, from 10 to
// 350 it is -20 and ends at -10. That is why the transform's angle is compared only after
// normalizing both sides.
INSTANTIATE_TEST_SUITE_P(Angles, RotationMoves,
                         ::testing::Values(TurnCase{0.0f, 60.0f, 60.0f}, TurnCase{350.0f, 10.0f, 370.0f},
                                           TurnCase{10.0f, 350.0f, -10.0f}, TurnCase{0.0f, -80.0f, -80.0f}));

TEST_F(WeightlessScene, ARotationMoveByATurnGoesTheWayItIsGiven) {
    struct Case {
        // The sign and size of the turn are kept: -340 goes backwards and reaches -90 in the first
        // step, where the short way would have been +20.
        float turn;
        float afterOneStep;  // Box2D turns a body at most a quarter turn per step
    } cases[] = {{-30.0f, -30.0f}, {200.0f, 90.0f}, {-340.0f, -90.0f}};
    for (const Case& c : cases) {
        // Using the turn as the x position keeps the limbs of the three cases far apart.
        GameObject* go = box("Limb", {c.turn, 0}, {0.3f, 1.0f});
        auto* rb = go->getComponent<Rigidbody2D>();
        rb->setAngularDrag(0.0f);
        step();
        rb->moveRotationBy(c.turn);
        step();
        EXPECT_NEAR(rb->rotation(), c.afterOneStep, 0.01f) << "turn " << c.turn;
    }
}

TEST_F(WeightlessScene, RotationMoveReachesItsAngleInOneStepWhileAJointPullsTheBody) {
    GameObject* go = box("Limb", {0, 0}, {0.3f, 1.0f});
    auto* rb = go->getComponent<Rigidbody2D>();
    rb->setAngularDrag(0.0f);
    auto* spring = go->addComponent<SpringJoint2D>();
    // Automatic distance and anchor are switched off so that the values given here decide the
    // pull.
    spring->setAutoConfigureDistance(false);
    spring->setDistance(0.0f);
    spring->setFrequency(3.0f);
    spring->setAutoConfigureConnectedAnchor(false);
    spring->setConnectedAnchor({2.0f, 0.0f});  // pulls the centre toward (2, 0)
    rb->moveRotation(60.0f);
    step();
    EXPECT_NEAR(rb->rotation(), 60.0f, 0.01f);
    // The drift in x proves that the spring was really pulling during the step that made the turn.
    EXPECT_GT(go->transform().position().x, 0.01f);
}

TEST_F(WeightlessScene, RotationMoveWorksAgainstAJointAndTheJointStillHolds) {
    GameObject* go = box("Forearm", {0, 0}, {0.2f, 1.0f});
    auto* rb = go->getComponent<Rigidbody2D>();
    auto* pin = go->addComponent<HingeJoint2D>();
    pin->setAnchor({0.0f, 0.5f});  // the elbow, pinned to the world
    const Vec2 elbow = go->transform().transformPoint({0.0f, 0.5f});
    // The move is asked for again before every step, as the pin resists it. With the elbow held at
    // (0, 0.5), the centre has to swing to about (0.354, 0.146) to reach 45 degrees.
    for (int i = 0; i < 30; ++i) {
        rb->moveRotation(45.0f);
        step();
    }
    EXPECT_NEAR(rb->rotation(), 45.0f, 0.5f);
    const Vec2 elbowNow = go->transform().transformPoint({0.0f, 0.5f});
    EXPECT_LT(Vec2::distance(elbow, elbowNow), 0.01f);
}

TEST_F(WeightlessScene, KinematicMovesLeaveTheBodyStillAfterwards) {
    GameObject* go = box("Platform", {0, 0}, {2, 0.2f}, BodyType::Kinematic);
    auto* rb = go->getComponent<Rigidbody2D>();
    rb->movePosition({1.0f, 0.5f});
    rb->moveRotation(30.0f);
    step();
    EXPECT_NEAR(go->transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 0.5f, 1e-4f);
    EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
    // A second step without a new move must add nothing; a velocity left over from the first would
    // carry the platform past its target.
    step();
    EXPECT_NEAR(go->transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity(), 0.0f, 1e-6f);
}

TEST_F(PhysicsScene, FrozenAxesHoldAgainstGravityAndPushes) {
    struct Case {
        bool x, y;
        Vec2 moves;  // which axes may change
    };
    const Case cases[] = {{true, true, {0, 0}}, {true, false, {0, 1}}, {false, true, {1, 0}}};
    for (const Case& c : cases) {
        GameObject* go = box("Trap", {0, 0}, {1, 1});
        auto* rb = go->getComponent<Rigidbody2D>();
        rb->setFreezePositionX(c.x);
        rb->setFreezePositionY(c.y);
        rb->addForce({3.0f, 0.0f}, ForceMode2D::Impulse);
        // Ten steps of free fall cover about 0.22, well over the 0.1 that counts as having moved.
        step(10);
        const Vec2 p = go->transform().position();
        EXPECT_EQ(std::fabs(p.x) > 0.1f, c.moves.x > 0) << c.x << c.y;
        EXPECT_EQ(std::fabs(p.y) > 0.1f, c.moves.y > 0) << c.x << c.y;
        // A frozen body moved by its transform stays where it was put.
        go->transform().setPosition({0.0f, -2.0f});
        step(5);
        // With Y free the body falls on from -2, so the place is checked only when both axes are
        // frozen.
        if (c.x && c.y) {
            EXPECT_NEAR(go->transform().position().y, -2.0f, 0.01f);
        }
        // The next case puts its own box at the origin, so this one has to be gone by then.
        runtime_.destroyImmediate(go);
    }
}

TEST_F(PhysicsScene, FrozenRotationIgnoresTorqueAndRotationMoves) {
    auto* rb = box("Crate", {0, 0}, {1, 1})->getComponent<Rigidbody2D>();
    rb->setFreezeRotation(true);
    rb->addTorque(100.0f, ForceMode2D::Impulse);
    rb->moveRotation(90.0f);
    step(3);
    EXPECT_NEAR(rb->rotation(), 0.0f, 1e-5f);
}

TEST_F(PhysicsScene, SleepingBodyWakesWhenPushed) {
    auto* rb = box("Crate", {0, 0}, {1, 1})->getComponent<Rigidbody2D>();
    rb->setGravityScale(0.0f);
    rb->sleep();
    EXPECT_FALSE(rb->isAwake());
    rb->addForce({0.0f, 1.0f}, ForceMode2D::Impulse);
    // The push itself wakes the body; no step runs in between.
    EXPECT_TRUE(rb->isAwake());
}

}  // namespace
}  // namespace physics_test
