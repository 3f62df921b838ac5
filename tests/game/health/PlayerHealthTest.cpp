/*
 * Tests a fighter's health inside an opened "Game" scene, from single hits through draining areas
 * to death and rebirth. The fixture writes the mode and scores to the stored settings and then
 * opens the scene. Tests change the live PlayerHealth directly and read the outcome from the
 * objects around it: the bar's fill, the limbs' muscles, the feedback players and the stored
 * score. Player two takes the blows, so a reported death appears as one point in Player1Score.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/FeedbackPlayer.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/common/StoredSettings.h"
#include "game/ragdoll/Flopkin.h"
#include "game/ragdoll/FlopkinController.h"
#include "tests/game/flow/DuelWorld.h"

using duel_test::DuelWorld;

namespace {

// Two players, fresh scores, player two's health at hand.
class FighterHealth : public ::testing::Test {
protected:
    void SetUp() override {
        // The mode has to be stored before the scene opens: with 2 the second fighter is
        // "Player2", with 1 it is "Bot" and player2() would have nothing to find.
        StoredSettings::whatplayer.write(2);
        StoredSettings::Player1Score.write(0);
        StoredSettings::Player2Score.write(0);
        ASSERT_TRUE(world.open("Game"));
    }
    PlayerHealth& player2() const { return world.health("Player2"); }
    float bar() const { return world.find("Player2/HealthCanvas/Back/Fill")->getComponent<engine::Image>()->fillAmount; }
    engine::FeedbackPlayer& feedback(const char* name) const {
        return *world.find(std::string("Player2/") + name)->getComponent<engine::FeedbackPlayer>();
    }
    bool musclesOn() const {
        // Empty limb entries are skipped, so a false result means at least one existing limb has
        // its muscle off.
        for (const auto& limb : world.find("Player2")->getComponent<Flopkins::Flopkin>()->ragdollLimbs) {
            if (limb && !limb->isMuscleActive) return false;
        }
        return true;
    }
    // Runs an entry point by name, without arguments, through the type's own table of operations.
    // A test using it therefore also depends on the method being registered under that name.
    void call(const char* operation) {
        PlayerHealth& h = player2();
        h.type()->operation(operation)->call(h, {});
    }

    DuelWorld world;
};

TEST_F(FighterHealth, EachEntryPointCostsItsOwnAmountAndRedrawsTheBar) {
    struct Case {
        const char* entry;
        // A pointer to the member, so the expected cost is read from the fighter itself and the
        // table holds no copy of the tuned amounts.
        float PlayerHealth::*amount;
        float divisor;
    } cases[] = {
        {"takeDamageRifle", &PlayerHealth::damageRifle, 1},   {"takeDamagePistol", &PlayerHealth::damagePistol, 1},
        {"takeDamageRocket", &PlayerHealth::damageRocket, 1}, {"takeDamageSniper", &PlayerHealth::damageSniper, 1},
        {"takeDamageKnife", &PlayerHealth::damageKnife, 1},   {"takeDamagePunch", &PlayerHealth::damagePunch, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        PlayerHealth& h = player2();
        // Costs would add up over the loop without this reset. The checks below count from 100, so
        // healthreturn must be 100 too.
        h.health = h.healthreturn;
        // Stopped first, so that isPlaying() below can only come from this round's hit.
        feedback("HitFeedback").stop();
        call(c.entry);
        EXPECT_FLOAT_EQ(h.health, 100.0f - h.*c.amount / c.divisor);
        EXPECT_FLOAT_EQ(bar(), h.health / 100.0f);
        EXPECT_TRUE(feedback("HitFeedback").isPlaying());
        EXPECT_FALSE(h.alreadydied);
    }
}

TEST_F(FighterHealth, APunchTypeHitCostsASeventh) {
    // 70 / 7 = 10, which leaves 90 of the initial 100.
    player2().damagePunch = 70;
    player2().takeDamagePunch();
    EXPECT_FLOAT_EQ(player2().health, 90.0f);
}

TEST_F(FighterHealth, AnOverkillEmptiesTheBarAndLaterHitsReportNothing) {
    PlayerHealth& h = player2();
    // 5 - 25 = -20: health itself may go below zero, while the bar's fill ends at 0.
    h.health = 5;
    h.damageSniper = 25;
    h.takeDamageSniper();
    EXPECT_FLOAT_EQ(h.health, -20.0f);
    EXPECT_FLOAT_EQ(bar(), 0.0f);
    EXPECT_TRUE(h.alreadydied);
    EXPECT_FALSE(musclesOn());
    EXPECT_TRUE(world.find("Player2")->getComponent<Flopkins::FlopkinController>()->isDead);
    EXPECT_TRUE(feedback("DeadFeedback").isPlaying());
    EXPECT_EQ(StoredSettings::Player1Score.read(), 1);

    // Both feedbacks are silenced to see which of them the next hit starts. A dead fighter still
    // loses health (-20 - 25 = -45) and plays the hit, but the death feedback and the score point
    // are not repeated.
    feedback("HitFeedback").stop();
    feedback("DeadFeedback").stop();
    h.takeDamageSniper();
    EXPECT_FLOAT_EQ(h.health, -45.0f);
    EXPECT_TRUE(feedback("HitFeedback").isPlaying());
    EXPECT_FALSE(feedback("DeadFeedback").isPlaying());
    EXPECT_EQ(StoredSettings::Player1Score.read(), 1);
}

TEST_F(FighterHealth, ADamageAreaDrainsTwentyFivePerSecondPerUnitUntilLeft) {
    PlayerHealth& h = player2();
    // One unit drains 25 per second, so a second takes 100 to 75. The loss builds up over frames,
    // hence the tolerance.
    h.healthReduce = 1;
    h.inSaw = true;
    world.run(1.0);
    EXPECT_NEAR(h.health, 75.0f, 0.01f);
    EXPECT_NEAR(bar(), 0.75f, 0.001f);
    h.inSaw = false;
    world.run(1.0);
    EXPECT_NEAR(h.health, 75.0f, 0.01f);
    // At 25 per second the remaining 75 last about three seconds. The fourth second runs on after
    // the death and must not add another point.
    h.inSaw = true;
    world.run(4.0);
    EXPECT_TRUE(h.alreadydied) << "the drain kills";
    EXPECT_EQ(StoredSettings::Player1Score.read(), 1);
}

TEST_F(FighterHealth, ALethalHazardSetsHealthToZeroAfterItsFirstBlow) {
    PlayerHealth& h = player2();
    h.takeDamageSniper();
    // Health is written directly and deadCheck() carries out the death, so the bar keeps the value
    // drawn by the sniper hit.
    h.health = 0;
    h.deadCheck();
    EXPECT_TRUE(h.alreadydied);
    EXPECT_FLOAT_EQ(bar(), (100.0f - h.damageSniper) / 100.0f) << "the bar is drawn by the entry points only";
    EXPECT_EQ(StoredSettings::Player1Score.read(), 1);
}

TEST_F(FighterHealth, RebornRestoresHealthAndMusclesButNotTheDeath) {
    world.kill("Player2");
    player2().reborn();
    EXPECT_FLOAT_EQ(player2().health, 100.0f);
    EXPECT_TRUE(musclesOn());
    EXPECT_TRUE(player2().alreadydied);
    EXPECT_TRUE(world.find("Player2")->getComponent<Flopkins::FlopkinController>()->isDead);
    // Since reborn() leaves alreadydied set, this second fall to zero passes through deadCheck()
    // without scoring.
    player2().health = 0;
    player2().deadCheck();
    EXPECT_EQ(StoredSettings::Player1Score.read(), 1) << "a fighter dies once per round";
}

TEST_F(FighterHealth, DiexplodeMakesADeadFighterLimpOnceWithoutAReport) {
    PlayerHealth& h = player2();
    h.diexplode();
    EXPECT_FALSE(h.alreadydied) << "nothing happens to a living fighter";
    h.health = 0;
    h.diexplode();
    EXPECT_TRUE(h.alreadydied);
    EXPECT_FALSE(musclesOn());
    EXPECT_EQ(world.logCount("enemydied"), 1);
    // The first effective diexplode() has set alreadydied, so neither a repeat nor deadCheck()
    // treats the death as new: one log line, no point for player one and no panel.
    h.diexplode();
    h.deadCheck();
    EXPECT_EQ(world.logCount("enemydied"), 1);
    EXPECT_EQ(StoredSettings::Player1Score.read(), 0);
    EXPECT_FALSE(world.active("PanelsCanvas/P2DeadPanel"));
}

TEST(FighterOpponents, FollowTheMode) {
    for (int whatplayer : {1, 2}) {
        SCOPED_TRACE(whatplayer);
        // Each mode gets a world of its own, because the opponents are linked for the mode stored
        // when the scene opens.
        DuelWorld world;
        StoredSettings::whatplayer.write(whatplayer);
        ASSERT_TRUE(world.open("Game"));
        const char* second = whatplayer == 2 ? "Player2" : "Bot";
        EXPECT_EQ(world.health("Player1").enemy.get(), world.find(second));
        EXPECT_EQ(world.health(second).enemy.get(), world.find("Player1"));
        EXPECT_EQ(world.health("Player1").twoPlayerGameManagement.get(), &world.flow());
    }
}

}  // namespace
