/*
 * Checks how an arm is aimed, from the target that follows the opponent, through the solver that
 * turns its position into muscle angles, to the flip of an item that points left. The chain tests
 * move the target and call the solver's lateUpdate by hand, then read muscleRotation from the
 * limbs, so no physics step comes between. The aim target is tested in the Game scene, where it
 * needs time to settle, and the flip on a bare runtime with a single tick.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/MathUtil.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/bots/aiControl.h"
#include "game/common/StoredSettings.h"
#include "game/ragdoll/FollowMouse.h"
#include "game/ragdoll/HandSlot.h"
#include "game/ragdoll/RagdollLimb.h"
#include "game/ragdoll/RagdollLimbIK.h"
#include "game/ragdoll/RotationFlipper.h"
#include "tests/game/weapons/WeaponsWorld.h"

using namespace weapons_test;
using engine::Vec2;

namespace {

// A hand that holds whatever the test gives it.
class TestHand : public HandSlot {
public:
    engine::Ref<engine::GameObject> item;
    // Gives null once item is reset, which is how a test empties the hand.
    engine::GameObject* heldItem() const override { return item.get(); }
};

// Where a limb at angle a (0 = hanging down) points.
Vec2 pointing(float degrees) { return Vec2::rotate({0.0f, -1.0f}, degrees); }

// A shoulder-to-hand chain of three still limbs hanging one unit apart
// from the origin, each jointed to the one above.
class ChainTest : public ::testing::Test {
protected:
    // The limbs are made from the top down because each joint needs the body above it. One object
    // serves as target, hand and solver, and the hand holds an item from the start, since an empty
    // one would leave the arm unsolved.
    void SetUp() override {
        shoulder = limb("Shoulder", {0, 0}, nullptr);
        elbow = limb("Elbow", {0, -1}, shoulder);
        hand = limb("Hand", {0, -2}, elbow);
        engine::GameObject* aim = w.runtime.createObject("Aim");
        target = aim;
        holder = aim->addComponent<TestHand>();
        holder->item = w.runtime.createObject("Gun");
        ik = aim->addComponent<RagdollLimbIK>();
        ik->firstRagdoll = elbow->getComponent<RagdollLimb>();
        ik->secondRagdoll = hand->getComponent<RagdollLimb>();
        ik->ınteract = holder;
        ik->ikTarget = aim;
        ik->firstLimb = hand;
        // The length counts links, not limbs: hand to elbow and elbow to shoulder make 2, so three
        // limbs get an angle.
        ik->chainLength = 2;
    }
    engine::GameObject* limb(const std::string& name, Vec2 at, engine::GameObject* above) {
        engine::GameObject* go = w.runtime.createObject(name);
        go->transform().setPosition(at);
        // Kinematic bodies are not pulled by gravity or the joints, so the chain keeps the
        // positions it was given.
        go->addComponent<engine::Rigidbody2D>()->setKinematic(true);
        go->addComponent<engine::CircleCollider2D>()->setRadius(0.1f);
        auto* joint = above ? go->addComponent<engine::HingeJoint2D>() : nullptr;
        if (joint) joint->setConnectedBody(above->getComponent<engine::Rigidbody2D>());
        go->addComponent<RagdollLimb>();
        return go;
    }
    float angleOf(engine::GameObject* limb) const { return limb->getComponent<RagdollLimb>()->muscleRotation; }
    // Runs the solver once without a frame, so the angles read afterwards are its direct output.
    void aimAt(Vec2 p) const {
        target->transform().setPosition(p);
        ik->lateUpdate();
    }

    WeaponsWorld w;
    engine::GameObject* shoulder = nullptr;
    engine::GameObject* elbow = nullptr;
    engine::GameObject* hand = nullptr;
    engine::GameObject* target = nullptr;
    TestHand* holder = nullptr;
    RagdollLimbIK* ik = nullptr;
};

// The target is about 1.44 units from the shoulder, inside the reach of 2. Adding the unit
// directions of both solved limbs to the origin gives the place of the hand, so this checks the
// bend as a whole without fixing which way the elbow turns.
TEST_F(ChainTest, ATargetWithinReachIsReachedByTheSolvedChain) {
    const Vec2 t{1.2f, -0.8f};
    aimAt(t);
    const Vec2 end = Vec2{} + pointing(angleOf(shoulder)) + pointing(angleOf(elbow));
    EXPECT_NEAR(end.x, t.x, 0.02f);
    EXPECT_NEAR(end.y, t.y, 0.02f);
}

// The target is 5 units away and the arm spans 2, so the best it can do is a straight line.
// Counted from hanging down, (4, 3) lies at about 126.87 degrees, and the hand has to share that
// angle with the two limbs above it.
TEST_F(ChainTest, AFartherTargetGivesAStraightArmPointingAtIt) {
    const Vec2 t{4.0f, 3.0f};
    aimAt(t);
    const float expected = engine::math::signedAngle({0.0f, -1.0f}, t);
    for (engine::GameObject* limb : {shoulder, elbow, hand}) EXPECT_NEAR(angleOf(limb), expected, 0.01f);
}

struct AimSideCase {
    std::string name;
    Vec2 target;
    float angle;
    // GoogleTest finds this by argument lookup and prints the case by name instead of as raw
    // bytes.
    friend void PrintTo(const AimSideCase& c, std::ostream* os) { *os << c.name; }
};

class ChainSideTest : public ChainTest, public ::testing::WithParamInterface<AimSideCase> {};

TEST_P(ChainSideTest, TheTargetAngleCountsFromHangingDownPlusTheOffset) {
    ik->angleOffset = 15.0f;
    aimAt(GetParam().target);
    EXPECT_NEAR(angleOf(hand), GetParam().angle + 15.0f, 0.01f);
    EXPECT_TRUE(hand->getComponent<RagdollLimb>()->isMuscleActive);
}

INSTANTIATE_TEST_SUITE_P(Sides, ChainSideTest,
                         ::testing::Values(AimSideCase{"Right", {50.0f, 0.0f}, 90.0f},
                                           AimSideCase{"Left", {-50.0f, 0.0f}, -90.0f}));

// The first solve after the item is gone clears isActive and sets the two arm limbs to 0. Later
// ones must not write at all, or they would fight whatever else poses the empty arm.
TEST_F(ChainTest, EmptyingTheHandResetsTheArmOnceThenLeavesItAlone) {
    aimAt({3.0f, 0.0f});
    ASSERT_TRUE(ik->isActive);
    holder->item.reset();
    ik->lateUpdate();
    EXPECT_FALSE(ik->isActive);
    EXPECT_EQ(angleOf(elbow), 0.0f);
    EXPECT_EQ(angleOf(hand), 0.0f);
    // An arbitrary mark: a solver still at work would replace it with the new aim, and one that
    // kept resetting would replace it with 0.
    hand->getComponent<RagdollLimb>()->muscleRotation = 33.0f;
    aimAt({-3.0f, 0.0f});
    EXPECT_EQ(angleOf(hand), 33.0f);
}

// In this mode the length comes from walking up from firstLimb to lastLimb. Hand to elbow is one
// link, so the 2 from the setup is overwritten with 1 and the shoulder keeps its initial 0.
TEST_F(ChainTest, AnAutomaticChainEndsAtItsLastLimb) {
    ik->chainLengthResolver = RagdollLimbIK::ChainLengthResolver::Automatic;
    ik->lastLimb = elbow;
    aimAt({3.0f, -1.0f});
    EXPECT_EQ(ik->chainLength, 1);
    EXPECT_EQ(angleOf(shoulder), 0.0f) << "the limb past the last one is not part of the chain";
}

struct OpponentCase {
    int whatplayer;
    std::string opponent;
    friend void PrintTo(const OpponentCase& c, std::ostream* os) { *os << "whatplayer " << c.whatplayer; }
};

class AimTargetTest : public ::testing::TestWithParam<OpponentCase> {};

TEST_P(AimTargetTest, PlayerOneAimsAtTheOpponentOfTheMode) {
    WeaponsWorld w;
    // Stored before the scene opens, so that the components see the mode when they start.
    StoredSettings::whatplayer.write(GetParam().whatplayer);
    ASSERT_TRUE(w.open("Game"));
    FollowMouse& aim = *w.find("Player1/Root/AimTarget")->getComponent<FollowMouse>();
    EXPECT_EQ(aim.player2, w.find(GetParam().opponent));
    // A standing opponent, so the smoothed target can settle on it.
    if (auto* bot = w.find("Bot")) bot->getComponent<aiControl>()->setEnabled(false);
    // The aim target closes in on the opponent gradually, so its position means something only
    // after it has had time to settle.
    w.run(2.0);
    EXPECT_LT(Vec2::distance(aim.transform().position(), w.find(GetParam().opponent)->transform().position()), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(Modes, AimTargetTest,
                         ::testing::Values(OpponentCase{1, "Bot/Root/Body"}, OpponentCase{2, "Player2/Root/Body"}));

struct FlipCase {
    float degrees;
    bool active;
    float scaleY;
    friend void PrintTo(const FlipCase& c, std::ostream* os) { *os << c.degrees << (c.active ? "" : " inactive"); }
};

class FlipperTest : public ::testing::TestWithParam<FlipCase> {};

// Left means more than 90 degrees from the right in either direction: 100 and -100 flip, 80 does
// not. Only the y scale changes sign, which mirrors the item across its own length while it keeps
// pointing the same way.
TEST_P(FlipperTest, AnItemPointingIntoTheLeftHalfIsMirrored) {
    engine::Runtime runtime;
    engine::GameObject* item = runtime.createObject("Gun");
    item->transform().setRotation(GetParam().degrees);
    auto* flipper = item->addComponent<RotationFlipper>();
    flipper->activeRotationFlip = GetParam().active;
    runtime.tick(kFrame);
    EXPECT_EQ(item->transform().localScale(), (Vec2{1.0f, GetParam().scaleY}));
}

INSTANTIATE_TEST_SUITE_P(Angles, FlipperTest,
                         ::testing::Values(FlipCase{100.0f, true, -1.0f}, FlipCase{80.0f, true, 1.0f},
                                           FlipCase{-100.0f, true, -1.0f}, FlipCase{100.0f, false, 1.0f}));

}  // namespace
