/*
 * Builds hinge, spring and fixed joints, lets them run for some steps and compares where the
 * bodies end up with positions worked out by hand. A joint sits on one body and holds it to the
 * world unless a connected body is set. Anchors are given in the space of the body they belong to,
 * so moving a body in a test also moves the expected pivot. One parameterised test checks the
 * arithmetic for turning within limits, and the last two cover how a joint ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/SpringJoint2D.h"

namespace physics_test {
namespace {

TEST_F(PhysicsScene, HingeToTheWorldSwingsAboutItsAnchor) {
    GameObject* bob = ball("Bob", {1, 0}, 0.1f);
    auto* hinge = bob->addComponent<HingeJoint2D>();
    // One unit to the left of a bob at (1, 0) is the world origin, so the bob's distance from the
    // origin is the arm length and must stay 1.
    hinge->setAnchor({-1, 0});
    EXPECT_NEAR(hinge->connectedAnchor().x, 0.0f, 1e-5f);  // the world point under the anchor
    step(25);
    EXPECT_NEAR(bob->transform().position().magnitude(), 1.0f, 0.01f);
    EXPECT_LT(bob->transform().position().y, -0.3f);
}

TEST_F(PhysicsScene, HingeLimitsStopTheSwing) {
    GameObject* bob = ball("Bob", {1, 0}, 0.1f);
    auto* hinge = bob->addComponent<HingeJoint2D>();
    hinge->setAnchor({-1, 0});
    hinge->setLimits(-20.0f, 20.0f);
    hinge->setUseLimits(true);
    step(100);
    // Box2D lets a limit give by its angular slop (2 degrees) and a little more under load.
    EXPECT_NEAR(hinge->jointAngle(), -20.0f, 5.0f);
    // At -20 degrees the bob hangs at about -0.34, and at -25 still only at -0.42, whereas a free
    // swing would go lower.
    EXPECT_GT(bob->transform().position().y, -0.5f);
}

struct LimitTurnCase {
    const char* name;
    bool limits;           // -150 to 150
    float jointNow;        // the forearm's angle to the upper arm
    float target;          // world angle asked for; the upper arm stands at 0
    float connectedTurn;   // how far the upper arm turns meanwhile
    float expectedTurn;
};

class LimitTurns : public PhysicsScene, public ::testing::WithParamInterface<LimitTurnCase> {};

// The turn must leave the joint angle, jointNow + turn - connectedTurn, within the limits where
// the target allows it. From -145 to 90 the short turn of -125 would end at -270, so 235 is
// expected. With the upper arm turning 179 and a target of -179, a turn of 181 leaves the joint at
// 2.
TEST_P(LimitTurns, TurnTowardATargetTheWayTheLimitsAllow) {
    const LimitTurnCase& c = GetParam();
    GameObject* upper = box("Upper", {0, 0}, {0.2f, 1.0f}, BodyType::Kinematic);
    GameObject* lower = box("Lower", {0, -1}, {0.2f, 1.0f});
    auto* elbow = lower->addComponent<HingeJoint2D>();
    elbow->setConnectedBody(upper->getComponent<Rigidbody2D>());
    elbow->setAnchor({0.0f, 0.5f});
    elbow->setLimits(-150.0f, 150.0f);
    elbow->setUseLimits(c.limits);
    step();
    // The upper arm stands at 0, so this world rotation is also the joint angle. No step follows,
    // so the solver cannot push the forearm back before the angle is read.
    lower->getComponent<Rigidbody2D>()->setRotation(c.jointNow);
    ASSERT_NEAR(elbow->jointAngle(), c.jointNow, 1e-3f);
    EXPECT_NEAR(elbow->turnWithinLimits(c.target, c.connectedTurn), c.expectedTurn, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Elbow, LimitTurns,
    ::testing::Values(LimitTurnCase{"ShortWayInside", true, 0.0f, 60.0f, 0.0f, 60.0f},
                      LimitTurnCase{"FoldedBackGoesTheLongWayRoundTheLowLimit", true, -145.0f, 90.0f, 0.0f, 235.0f},
                      LimitTurnCase{"FoldedForwardGoesTheLongWayRoundTheTopLimit", true, 145.0f, -90.0f, 0.0f, -235.0f},
                      LimitTurnCase{"PastTheLimitsHeadsForTheNearerOne", true, 0.0f, 170.0f, 0.0f, 170.0f},
                      LimitTurnCase{"WithoutLimitsTheShortWay", false, -145.0f, 90.0f, 0.0f, -125.0f},
                      LimitTurnCase{"TheUpperArmsTurnCounts", true, 0.0f, -179.0f, 179.0f, 181.0f}),
    [](const ::testing::TestParamInfo<LimitTurnCase>& info) { return std::string(info.param.name); });

TEST_F(PhysicsScene, ConnectedAnchorWithoutAutoConfigurePullsTheBodiesTogether) {
    GameObject* top = box("Hook", {0, 0}, {0.2f, 0.2f}, BodyType::Kinematic);
    GameObject* link = box("Link", {2, 0}, {0.2f, 0.2f});
    auto* hinge = link->addComponent<HingeJoint2D>();
    // With automatic placing the connected anchor would be fitted to the starting pose and the
    // link would stay 2 units away. Turned off, the given point counts, and the joint starts out
    // stretched and has to pull the link in.
    hinge->setAutoConfigureConnectedAnchor(false);
    hinge->setConnectedAnchor({0.0f, -0.5f});
    hinge->setConnectedBody(top->getComponent<Rigidbody2D>());
    step(100);
    EXPECT_NEAR(link->transform().position().x, 0.0f, 0.02f);
    EXPECT_NEAR(link->transform().position().y, -0.5f, 0.02f);
}

TEST_F(PhysicsScene, SpringSettlesBelowItsRestLengthUnderLoad) {
    GameObject* top = box("Anchor", {0, 0}, {0.2f, 0.2f}, BodyType::Static);
    (void)top;
    GameObject* weight = ball("Weight", {0, -1}, 0.1f);
    auto* spring = weight->addComponent<SpringJoint2D>();
    spring->setFrequency(2.0f);
    // Critical damping lets the weight settle without swinging back and forth, so its position can
    // be compared after a fixed number of steps.
    spring->setDampingRatio(1.0f);
    EXPECT_NEAR(spring->distance(), 0.0f, 1e-5f);  // the anchors coincide when it is made
    step(200);
    // Rest: k x = m g with k = m (2 pi f)^2.
    const float sag = 10.0f / std::pow(2.0f * math::kPi * 2.0f, 2.0f);
    // The mass cancels out: 10 / (4 pi)² is about 0.063, so the weight rests near -1.063.
    EXPECT_NEAR(weight->transform().position().y, -1.0f - sag, 0.02f);
}

TEST_F(PhysicsScene, FixedJointKeepsThePoseBetweenBodies) {
    GameObject* a = box("A", {0, 0}, {1, 1});
    GameObject* b = box("B", {1, 0.5f}, {0.5f, 0.5f});
    // Turned before the joint is added, so the pose to keep is an offset of (1, 0.5) and 30
    // degrees.
    b->transform().setRotation(30.0f);
    b->addComponent<FixedJoint2D>()->setConnectedBody(a->getComponent<Rigidbody2D>());
    a->getComponent<Rigidbody2D>()->setAngularVelocity(200.0f);
    step(30);
    // Measured in the space of the first box, because the pair spins and falls as a whole.
    // deltaAngle below wraps, so full turns do not count as a difference.
    const Vec2 local = a->transform().inverseTransformPoint(b->transform().position());
    EXPECT_NEAR(local.x, 1.0f, 0.02f);
    EXPECT_NEAR(local.y, 0.5f, 0.02f);
    EXPECT_NEAR(math::deltaAngle(a->transform().rotation() + 30.0f, b->transform().rotation()), 0.0f, 1.0f);
}

TEST_F(PhysicsScene, JointLetsGoWhenItsConnectedBodyIsDestroyed) {
    GameObject* hook = box("Hook", {0, 0}, {0.2f, 0.2f}, BodyType::Kinematic);
    GameObject* link = box("Link", {0, -1}, {0.2f, 0.2f});
    auto* hinge = link->addComponent<HingeJoint2D>();
    hinge->setConnectedBody(hook->getComponent<Rigidbody2D>());
    step(5);
    EXPECT_TRUE(hinge->isConnected());
    runtime_.destroy(hook);
    step(20);
    // The hinge itself lives on with its link. Having lost its body it must let go, not hold to
    // the world as a joint made without a connected body does.
    EXPECT_FALSE(hinge->isConnected());
    EXPECT_LT(link->transform().position().y, -1.5f);  // it falls
}

TEST_F(PhysicsScene, RemovingAJointFreesTheBody) {
    GameObject* bob = ball("Bob", {0, 0}, 0.1f);
    // No connected body, so this pins the bob to the world against gravity. Once the joint is
    // gone, a bob that had been hanging still has to start falling.
    bob->addComponent<FixedJoint2D>();
    step(10);
    EXPECT_NEAR(bob->transform().position().y, 0.0f, 0.01f);
    runtime_.destroy(bob->getComponent<FixedJoint2D>());
    step(10);
    EXPECT_LT(bob->transform().position().y, -0.1f);
}

}  // namespace
}  // namespace physics_test
