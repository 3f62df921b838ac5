/*
 * Steps small scenes and reads back what ContactLog components recorded, checking which contact
 * hooks arrive, in what order, on which step and with what payload. A contact gives one enter, a
 * stay on each later step and one exit, whether it ends by moving away, deactivation or
 * destruction. The Landing fixture drops a ball on a ground with a log on each, so both sides can
 * be compared. The other tests cover child shapes, triggers, layer exclusion, disabled receivers
 * and a hook that changes the scene while contacts are being reported.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestScene.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/Physics2D.h"

namespace physics_test {
namespace {

int count(const ContactLog& log, const std::string& kind) {
    return int(std::count_if(log.entries.begin(), log.entries.end(), [&](const auto& e) { return e.kind == kind; }));
}

// The ground's top is at y 0.5 and the ball starts above it, so the first contact comes during the
// fall, not at the start. Both logs are in place before any step runs.
class Landing : public PhysicsScene {
protected:
    Landing() {
        ground = box("Ground", {0, 0}, {10, 1}, BodyType::Static);
        ballObject = ball("Ball", {0, 0.9f}, 0.25f);
        ballLog = ballObject->addComponent<ContactLog>();
        groundLog = ground->addComponent<ContactLog>();
    }
    GameObject* ground;
    GameObject* ballObject;
    ContactLog* ballLog;
    ContactLog* groundLog;
};

TEST_F(Landing, BeginThenStayEveryStepThenEndWithPayloadOnBothSides) {
    step(30);
    ASSERT_FALSE(ballLog->entries.empty());
    const auto& enter = ballLog->entries.front();
    EXPECT_EQ(enter.kind, "enter");
    EXPECT_EQ(enter.other, "Ground");
    EXPECT_EQ(enter.own, "Ball");
    EXPECT_GE(enter.points, 1);
    EXPECT_NEAR(enter.normal.x, 0.0f, 1e-3f);
    EXPECT_NEAR(enter.normal.y, 1.0f, 1e-3f);      // from the ground toward the ball
    EXPECT_GT(enter.relativeVelocity.y, 0.5f);      // the ground rises toward the falling ball
    EXPECT_EQ(count(*ballLog, "enter"), 1);
    // Stay on every step after the first contact, none on the step it began.
    const int stays = count(*ballLog, "stay");
    // If the enter was logged on step 8 and the log now stands at step 30, there must be exactly
    // 22 stays. A stay on the enter step or a skipped step would break the equality.
    EXPECT_EQ(stays, ballLog->step - enter.step);
    EXPECT_EQ(ballLog->entries[1].step, enter.step + 1);

    ASSERT_FALSE(groundLog->entries.empty());
    EXPECT_EQ(groundLog->entries.front().kind, "enter");
    EXPECT_EQ(groundLog->entries.front().other, "Ball");
    // The same contact seen from the ground: the normal is flipped to point from the other object
    // toward the receiver.
    EXPECT_NEAR(groundLog->entries.front().normal.y, -1.0f, 1e-3f);

    // Jumps clear of the ground, so the contact ends without a bounce. The exit carries no points
    // because nothing touches any more.
    ballObject->getComponent<Rigidbody2D>()->setPosition({0, 3});
    step(2);
    EXPECT_EQ(ballLog->entries.back().kind, "exit");
    EXPECT_EQ(ballLog->entries.back().points, 0);
    EXPECT_EQ(groundLog->entries.back().kind, "exit");
    EXPECT_EQ(count(*ballLog, "exit"), 1);
}

TEST_F(Landing, DeactivatingEndsTheContactAtOnceForTheOtherSide) {
    step(30);
    ASSERT_EQ(groundLog->entries.back().kind, "stay");
    ballObject->setActive(false);
    // No step runs between the switch and this check: the exit has to be delivered inside
    // setActive itself.
    EXPECT_EQ(groundLog->entries.back().kind, "exit");
    EXPECT_EQ(groundLog->entries.back().other, "Ball");
    const size_t seen = groundLog->entries.size();
    step(3);
    EXPECT_EQ(groundLog->entries.size(), seen);
    ballObject->setActive(true);
    step(3);
    // The ball comes back where it had been resting, so touching again counts as a new contact.
    // Index seen is the first entry after the old ones.
    EXPECT_EQ(groundLog->entries[seen].kind, "enter");
}

TEST_F(Landing, DestroyingEndsTheContactAndLaterStepsAreQuiet) {
    step(30);
    runtime_.destroy(ballObject);
    // Unlike deactivation, destruction is given a step before the exit is expected. The ball's own
    // log goes with it, so only groundLog may be read from here on.
    step(1);
    EXPECT_EQ(groundLog->entries.back().kind, "exit");
    const size_t seen = groundLog->entries.size();
    step(3);
    EXPECT_EQ(groundLog->entries.size(), seen);
}

TEST_F(Landing, ResizingATouchingShapeKeepsTheContactGoing) {
    step(30);
    // The new radius must not surface as an exit and a second enter, which would look to a
    // receiver like another landing.
    ballObject->getComponent<CircleCollider2D>()->setRadius(0.3f);
    step(3);
    EXPECT_EQ(count(*ballLog, "enter"), 1);
    EXPECT_EQ(count(*ballLog, "exit"), 0);
    EXPECT_EQ(ballLog->entries.back().kind, "stay");
}

TEST_F(PhysicsScene, ShapeBelowItsBodyReportsToBothObjects) {
    box("Ground", {0, 0}, {10, 1}, BodyType::Static);
    GameObject* body = object("Body", {0, 1.5f});
    body->addComponent<Rigidbody2D>();
    auto* bodyLog = body->addComponent<ContactLog>();
    // The foot has a collider but no Rigidbody2D, so its shape belongs to the parent's body. Both
    // objects get the hooks, and own names the object that carries the shape, which is Foot even
    // in the parent's log.
    GameObject* foot = object("Foot", {0, 1.0f}, body);
    foot->addComponent<CircleCollider2D>()->setRadius(0.2f);
    auto* footLog = foot->addComponent<ContactLog>();
    step(30);
    ASSERT_FALSE(bodyLog->entries.empty());
    ASSERT_FALSE(footLog->entries.empty());
    EXPECT_EQ(bodyLog->entries.front().own, "Foot");
    EXPECT_EQ(footLog->entries.front().kind, "enter");
    // The foot's shape is part of the body: it rests on the ground.
    EXPECT_NEAR(foot->transform().position().y, 0.7f, 0.03f);
}

TEST_F(PhysicsScene, TriggerReportsStayEveryStepAndPushesNothing) {
    GameObject* zone = box("Zone", {0, 0}, {4, 4}, BodyType::Static);
    zone->getComponent<BoxCollider2D>()->setTrigger(true);
    auto* zoneLog = zone->addComponent<ContactLog>();
    GameObject* visitor = ball("Visitor", {0, 0}, 0.25f);
    auto* rb = visitor->getComponent<Rigidbody2D>();
    // With gravity off, any movement of the visitor could only come from the trigger pushing it.
    rb->setGravityScale(0.0f);
    auto* visitorLog = visitor->addComponent<ContactLog>();
    step(10);
    EXPECT_EQ(zoneLog->entries.front().kind, "trigger-enter");
    EXPECT_EQ(zoneLog->entries.front().other, "Visitor");
    EXPECT_EQ(visitorLog->entries.front().other, "Zone");
    EXPECT_EQ(count(*zoneLog, "trigger-stay"), zoneLog->step - zoneLog->entries.front().step);
    EXPECT_NEAR(visitor->transform().position().x, 0.0f, 1e-6f);
    // The zone's edge is 2 units away, and at this speed five steps carry the visitor out through
    // it.
    rb->setVelocity({50.0f, 0.0f});
    step(5);
    EXPECT_EQ(zoneLog->entries.back().kind, "trigger-exit");
    EXPECT_EQ(visitorLog->entries.back().kind, "trigger-exit");
    EXPECT_EQ(count(*visitorLog, "trigger-exit"), 1);
}

TEST_F(PhysicsScene, TriggerExcludingALayerHearsOnlyTheOtherLayersAndQueriesStillSeeIt) {
    GameObject* zone = box("Zone", {0, 0}, {4, 4}, BodyType::Static);
    auto* zoneShape = zone->getComponent<BoxCollider2D>();
    zoneShape->setTrigger(true);
    zoneShape->setExcludeLayers(LayerMask{1u << 9});
    auto* zoneLog = zone->addComponent<ContactLog>();
    GameObject* excluded = ball("Excluded", {-1, 0}, 0.25f);
    excluded->setLayer(9);
    GameObject* seen = ball("Seen", {1, 0}, 0.25f);
    seen->setLayer(10);
    auto* excludedLog = excluded->addComponent<ContactLog>();
    // Both visitors start inside the zone, which spans -2 to 2, so the layer is what decides who
    // is heard.
    for (GameObject* visitor : {excluded, seen}) visitor->getComponent<Rigidbody2D>()->setGravityScale(0.0f);
    step(5);
    EXPECT_TRUE(excludedLog->entries.empty());
    ASSERT_FALSE(zoneLog->entries.empty());
    for (const auto& e : zoneLog->entries) EXPECT_EQ(e.other, "Seen");
    // The mask selects layer 0, the zone's, and leaves out the ball on layer 9 at the same spot.
    // The exclusion stops contacts between the two but does not hide the zone from queries.
    EXPECT_EQ(Physics2D::overlapCircle({-1, 0}, 0.1f, LayerMask{1u << 0}), zoneShape);
}

TEST_F(PhysicsScene, DisabledReceiverHearsNothing) {
    box("Ground", {0, 0}, {10, 1}, BodyType::Static);
    GameObject* b = ball("Ball", {0, 0.9f}, 0.25f);
    auto* log = b->addComponent<ContactLog>();
    // Only the receiver is switched off; the ball and the ground still meet.
    log->setEnabled(false);
    step(20);
    EXPECT_TRUE(log->entries.empty());
}

// A hook that makes a joint at its first contact, as a grabbing hand does.
class GrabOnTouch : public Component {
public:
    void onCollisionEnter2D(const Collision2D& c) override {
        // A joint with no connected body holds to the world, so the body is set straight away,
        // before another step can run.
        auto* joint = gameObject().addComponent<FixedJoint2D>();
        joint->setConnectedBody(c.otherRigidbody);
        ++grabs;
    }
    int grabs = 0;
};

TEST_F(PhysicsScene, JointMadeInsideAContactHookHoldsTheBodies) {
    GameObject* hand = ball("Hand", {0, 0}, 0.2f);
    auto* grab = hand->addComponent<GrabOnTouch>();
    hand->getComponent<Rigidbody2D>()->setGravityScale(0.0f);
    GameObject* crate = box("Crate", {0, -1.0f}, {1, 1});
    crate->getComponent<Rigidbody2D>()->setGravityScale(0.0f);
    crate->getComponent<Rigidbody2D>()->setVelocity({0.0f, 5.0f});
    step(10);
    // One grab only: once joined, the two stay together and no second enter follows.
    ASSERT_EQ(grab->grabs, 1);
    const Vec2 gap = crate->transform().position() - hand->transform().position();
    // Pushes the crate alone. If the joint holds, the hand goes down with it and the gap stays the
    // same; if not, the gap opens and the hand is left behind.
    crate->getComponent<Rigidbody2D>()->addForce({0.0f, -20.0f}, ForceMode2D::Impulse);
    step(20);
    const Vec2 gapNow = crate->transform().position() - hand->transform().position();
    EXPECT_LT(Vec2::distance(gap, gapNow), 0.05f);
    EXPECT_LT(hand->transform().position().y, -0.5f);  // the hand was dragged along
}

}  // namespace
}  // namespace physics_test
