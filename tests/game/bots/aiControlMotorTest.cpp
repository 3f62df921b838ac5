// The bot's physics step: gravity by jump phase, walking, jumps, and what
// still runs after death.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "game/ragdoll/Flopkin.h"
#include "tests/game/bots/BotWorld.h"

using namespace bots_test;
using engine::Vec2;

namespace {

// A gravity scale no phase in these tests is expected to set, so a limb that still has it after a
// step was left alone, and any other value was written by that step.
constexpr float kMarker = 7.0f;

class Motor : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(w.projectLoaded); }
    // The second of running lets the bot come to rest, so a test that then commands it measures
    // walking and not the landing.
    aiControl* standingBot() {
        w.box("Ground", {0.0f, -1.0f}, {60.0f, 2.0f});
        aiControl* brain = w.bot({0.0f, 0.0f});
        w.run(1.0);
        return brain;
    }
    static Flopkins::Flopkin& creature(aiControl& brain) { return *brain.getComponent<Flopkins::Flopkin>(); }
    static engine::Rigidbody2D& centre(aiControl& brain) { return *creature(brain).centerOfMass->rigidbody; }
    // Gives the listed limbs one common velocity, so the joints have no difference between limbs
    // to even out and the centre moves at the speed the test chose.
    static void setAll(aiControl& brain, Vec2 velocity, float gravityScale) {
        for (const auto& limb : creature(brain).ragdollLimbs) {
            limb->rigidbody->setVelocity(velocity);
            limb->rigidbody->setGravityScale(gravityScale);
        }
    }

    BotWorld w;
};

}  // namespace

TEST_F(Motor, GravityScaleFollowsTheJumpPhaseAndKeepsItAtNineAndThirteen) {
    struct Case {
        float vy;
        float expected;
    };
    // The two rising scales come from the jumpGravityScale of 1.5 set below: 5 up keeps it at 1.5,
    // 13.5 up gives 4 x 1.5 = 6. Both 9 and 13 belong to the band that changes nothing.
    const Case cases[] = {
        {-3.0f, 3.0f},      // falling, no walking input: fallGravityScale
        {5.0f, 1.5f},       // slow rise: jumpGravityScale
        {9.0f, kMarker},    // 9 to 13 keeps what it had
        {13.0f, kMarker},
        {13.5f, 6.0f},      // fast rise: four times jumpGravityScale
    };
    // High up with no ground put below it, so that the vertical speed alone picks the phase.
    aiControl* brain = w.bot({0.0f, 40.0f});
    brain->jumpGravityScale = 1.5f;
    brain->fallGravityScale = 3.0f;
    w.step(3);
    for (const Case& c : cases) {
        // The marker is written again for each case; otherwise the scale left by the case before
        // could pass for one that was kept.
        setAll(*brain, {0.0f, c.vy}, kMarker);
        w.step();
        EXPECT_FLOAT_EQ(creature(*brain).ragdollLimbs.front()->rigidbody->gravityScale(), c.expected) << "vy " << c.vy;
    }
}

TEST_F(Motor, AfterDeathGravityStillRunsButTheBotNeitherWalksNorJumps) {
    // The living bot is the control: it gets the same commands in the same world, which shows that
    // they do move a bot and that the dead one's stillness comes from its death.
    for (bool dead : {false, true}) {
        BotWorld world;
        world.box("Ground", {0.0f, -1.0f}, {60.0f, 2.0f});
        aiControl* brain = world.bot({0.0f, 0.0f});
        world.run(1.0);
        if (dead) brain->Dead();
        setAll(*brain, {0.0f, 0.0f}, kMarker);
        // Both commands come after Dead(), so they still reach moveVector; it is the physics step
        // that does not act on them.
        brain->Move(1.0f);
        brain->Jump(1.0f);
        world.step(10);
        const Vec2 v = centre(*brain).velocity();
        EXPECT_NE(centre(*brain).gravityScale(), kMarker) << "dead " << dead << ": gravity phases still run";
        if (dead) {
            EXPECT_FLOAT_EQ(centre(*brain).gravityScale(), brain->groundGravityScale);
            EXPECT_NEAR(v.x, 0.0f, 0.3f);
            EXPECT_LT(v.y, 1.0f);
            EXPECT_GT(brain->moveVector.y, 0.0f) << "the request is never consumed";
        } else {
            EXPECT_GT(v.x, 1.0f) << "walks toward speed x movementSpeed";
            EXPECT_EQ(brain->moveVector.y, 0.0f) << "jumped";
        }
    }
}

TEST_F(Motor, APendingJumpRequestIsCarriedOutOnLanding) {
    w.box("Ground", {0.0f, -1.0f}, {60.0f, 2.0f});
    aiControl* brain = w.bot({0.0f, 6.0f});
    w.run(0.4);
    ASSERT_FALSE(creature(*brain).isGrounded);
    brain->Jump(1.0f);
    w.run(0.2);
    EXPECT_EQ(brain->moveVector.y, 1.0f) << "no jump in the air";
    ASSERT_TRUE(w.runUntil([&] { return creature(*brain).isGrounded; }, 3.0));
    ASSERT_TRUE(w.runUntil([&] { return brain->moveVector.y == 0.0f; }, 1.0)) << "jumps once grounded";
    // The request is cleared by the step that jumps; one more step lets the jump show in the
    // centre's velocity.
    w.step();
    EXPECT_GT(centre(*brain).velocity().y, 5.0f);
}

TEST_F(Motor, WalkingPullsTheCentreTowardTheCommandedSpeed) {
    aiControl* brain = standingBot();
    brain->Move(-1.0f);
    w.step(15);
    EXPECT_NEAR(centre(*brain).velocity().x, -brain->movementSpeed, 1.0f);
    brain->StopMove();
    w.step(15);
    EXPECT_NEAR(centre(*brain).velocity().x, 0.0f, 0.6f);
}

// Falling beside a wall it walks away from, the bot kicks itself up off
// the wall, unless its target lies well below: then the kick would only
// put it back on the ledge it is stepping off, out of its opponent's sight.
TEST_F(Motor, AWallJumpKicksUpNoBotWhoseTargetLiesWellBelow) {
    struct Case {
        const char* name;
        float targetHeight;  // above the bot's body
        bool kicks;
    };
    const Case cases[] = {
        {"its opponent up on a ledge", 6.0f, true},
        {"its opponent level with it", 0.0f, true},
        {"its opponent on the ground well below", -3.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotWorld world;
        aiControl* brain = world.bot({0.0f, 40.0f});
        world.step(3);
        Flopkins::Flopkin& body = creature(*brain);
        body.rStickControl.reset();  // the wall on its right is set by hand below
        engine::GameObject* target = world.runtime.createObject("Opponent");
        // To the left, the way the bot walks, and measured from its body: -3 puts the opponent
        // three units below it, 0 level with it.
        target->transform().setPosition(brain->bodyTransform->transform().position() + Vec2{-20.0f, c.targetHeight});
        brain->hasWeapon = true;
        brain->targetEnemy = target;
        brain->Move(-1.0f);
        // Every case starts falling at 3, so after a single step the sign of the centre's vertical
        // speed tells whether the kick came.
        setAll(*brain, {0.0f, -3.0f}, 1.0f);
        body.stickRight = true;
        world.step();
        EXPECT_EQ(brain->inJump, c.kicks);
        if (c.kicks) EXPECT_GT(centre(*brain).velocity().y, 0.0f);
        else EXPECT_LT(centre(*brain).velocity().y, 0.0f);
    }
}
