/*
 * Plays rounds of the duel through its scene and checks what a death does to panels, scores and
 * the match. The stored settings are both input and result: the scene picks up mode and scores as
 * it opens, so they must be written first, and a death writes the new score back. Checks right
 * after a kill see what the death itself did, as no frame has run since; the winner and the next
 * round need time or frames first.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/StoredSettings.h"
#include "game/ragdoll/Flopkin.h"
#include "game/ragdoll/FlopkinController.h"
#include "tests/game/flow/DuelWorld.h"

using duel_test::DuelWorld;

namespace {

// A match in a given mode and standing, opened at its first frame.
class DuelRound : public ::testing::Test {
protected:
    ::testing::AssertionResult open(int whatplayer, int player1Score = 0, int player2Score = 0) {
        // Mode 1 sets Player1 against the Bot, mode 2 against Player2. The scores default to 0-0,
        // so a test that reopens in a loop does not inherit the score of the pass before.
        StoredSettings::whatplayer.write(whatplayer);
        StoredSettings::Player1Score.write(player1Score);
        StoredSettings::Player2Score.write(player2Score);
        return world.open("Game");
    }
    int score1() const { return StoredSettings::Player1Score.read(); }
    int score2() const { return StoredSettings::Player2Score.read(); }
    bool limp(const std::string& fighter) const {
        // Empty limb slots are skipped, and one limb with a working muscle is enough to say no.
        // The fighter must be present in the scene.
        for (const auto& limb : world.find(fighter)->getComponent<Flopkins::Flopkin>()->ragdollLimbs) {
            if (limb && limb->isMuscleActive) return false;
        }
        return true;
    }

    DuelWorld world;
};

TEST_F(DuelRound, TwoPlayersDamageKillsPlayerTwoAndTheNextRoundKeepsTheScore) {
    ASSERT_TRUE(open(2));
    EXPECT_FALSE(world.active("Bot"));
    ASSERT_TRUE(world.active("Player2"));
    PlayerHealth& health = world.health("Player2");
    // This pointer belongs to the current round's scene, so it may be read only until the next
    // round is loaded below.
    const engine::Image* bar = world.find("Player2/HealthCanvas/Back/Fill")->getComponent<engine::Image>();

    health.takeDamageRifle();
    EXPECT_FLOAT_EQ(health.health, 100.0f - health.damageRifle);
    // The bar shows health as a fraction of 100: at 75 health, for instance, it would be filled to
    // 0.75.
    EXPECT_FLOAT_EQ(bar->fillAmount, health.health / 100.0f);
    EXPECT_FALSE(world.active("PanelsCanvas/P2DeadPanel"));

    world.kill("Player2");
    EXPECT_TRUE(limp("Player2"));
    EXPECT_TRUE(world.find("Player2")->getComponent<Flopkins::FlopkinController>()->isDead);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
    EXPECT_TRUE(world.active("PanelsCanvas/P2DeadPanel"));
    EXPECT_FALSE(world.active("PanelsCanvas/P1DeadPanel"));
    EXPECT_EQ(score1(), 1);
    EXPECT_EQ(score2(), 0);

    // A Ref tells when its object is gone, which a plain pointer cannot; that makes it the proof
    // that the arena was loaded anew.
    engine::Ref<engine::GameObject> oldRound = world.find("Player2");
    world.click("PanelsCanvas/P2DeadPanel/NextRoundButton");
    world.frames(2);
    EXPECT_FALSE(oldRound) << "the next round is a fresh load of the arena";
    EXPECT_FALSE(world.active("PanelsCanvas/P2DeadPanel"));
    EXPECT_EQ(score1(), 1);
    EXPECT_EQ(world.flow().player1score, 1);
    EXPECT_EQ(world.find("MainCanvas/Player1ScoreText")->getComponent<engine::Text>()->text, " 1");
    EXPECT_FLOAT_EQ(world.health("Player2").health, 100.0f);
}

TEST_F(DuelRound, OnePlayerFightsTheBotAndTheBotsDeathScoresForPlayerOne) {
    ASSERT_TRUE(open(1));
    EXPECT_FALSE(world.active("Player2"));
    ASSERT_TRUE(world.active("Bot"));
    EXPECT_EQ(world.health("Player1").enemy.get(), world.find("Bot"));
    EXPECT_EQ(world.health("Bot").enemy.get(), world.find("Player1"));

    world.kill("Bot");
    EXPECT_TRUE(limp("Bot"));
    // The Bot's death uses player two's panel, so both modes share the same pair.
    EXPECT_TRUE(world.active("PanelsCanvas/P2DeadPanel"));
    EXPECT_EQ(score1(), 1);
    EXPECT_EQ(score2(), 0);
}

TEST_F(DuelRound, BothFightersFallingInOneFrameScoreOnce) {
    // Only the first death counts. In the first case Player1 falls, player two gets the point, and
    // the Bot's death in the same frame must change nothing: the score stays 0-1.
    struct Case {
        int whatplayer;
        const char* first;
        const char* second;
        const char* panel;
        int score1;
        int score2;
    } cases[] = {
        {1, "Player1", "Bot", "PanelsCanvas/P1DeadPanel", 0, 1},
        {1, "Bot", "Player1", "PanelsCanvas/P2DeadPanel", 1, 0},
        {2, "Player1", "Player2", "PanelsCanvas/P1DeadPanel", 0, 1},
        {2, "Player2", "Player1", "PanelsCanvas/P2DeadPanel", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        ASSERT_TRUE(open(c.whatplayer));
        world.kill(c.first);
        world.kill(c.second);
        // The kill helper gives up after 20 hits even if the fighter still stands, so this makes
        // sure the second one really died.
        EXPECT_TRUE(world.health(c.second).alreadydied);
        EXPECT_TRUE(world.active(c.panel));
        EXPECT_EQ(int(world.active("PanelsCanvas/P1DeadPanel")) + int(world.active("PanelsCanvas/P2DeadPanel")), 1);
        EXPECT_EQ(score1(), c.score1);
        EXPECT_EQ(score2(), c.score2);
    }
}

TEST_F(DuelRound, TheFifthWinShowsTheWinnerASecondLaterAndResetsTheMatch) {
    // A match is won at five points. The scores here are those before the last kill: at 4-4 with
    // Player1 losing, the point makes it 4-5 and Winner2Panel must follow.
    struct Case {
        int whatplayer;
        int score1;
        int score2;
        const char* loser;
        const char* loserPanel;
        const char* winnerPanel;
    } cases[] = {
        {2, 4, 0, "Player2", "PanelsCanvas/P2DeadPanel", "PanelsCanvas/Winner1Panel"},
        {1, 0, 4, "Player1", "PanelsCanvas/P1DeadPanel", "PanelsCanvas/Winner2Panel"},
        {2, 4, 4, "Player1", "PanelsCanvas/P1DeadPanel", "PanelsCanvas/Winner2Panel"},
        {1, 4, 4, "Bot", "PanelsCanvas/P2DeadPanel", "PanelsCanvas/Winner1Panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.loser) + " loses at " + std::to_string(c.score1) + "-" + std::to_string(c.score2));
        ASSERT_TRUE(open(c.whatplayer, c.score1, c.score2));
        world.kill(c.loser);
        EXPECT_TRUE(world.active(c.loserPanel));
        // The checks at 0.9 and then 1.1 seconds bracket the one-second delay before the winner is
        // shown.
        world.run(0.9);
        EXPECT_FALSE(world.active(c.winnerPanel));
        world.run(0.2);
        EXPECT_TRUE(world.active(c.winnerPanel));
        EXPECT_FALSE(world.active(c.loserPanel));
        for (const char* canvas : {"Player1/HealthCanvas", "Player2/HealthCanvas", "Bot/HealthCanvas"}) {
            // The canvas's own flag is read, because the fighter left out by the mode is inactive
            // and would make its canvas look hidden in any case.
            EXPECT_FALSE(world.find(canvas, true)->activeSelf()) << canvas;
        }
        EXPECT_EQ(score1(), 0);
        EXPECT_EQ(score2(), 0);
        EXPECT_EQ(world.flow().player1score, 0);
        EXPECT_EQ(world.flow().player2score, 0);
    }
}

TEST_F(DuelRound, TheNextRoundControlWaitsForAPendingWinnerAndPlayAgainStartsANewMatch) {
    // The kill raises the score from 4-2 to 5-2, so a winner is pending while the dead panel still
    // offers its button.
    ASSERT_TRUE(open(2, 4, 2));
    world.kill("Player2");
    engine::Ref<engine::GameObject> round = world.find("GameManagement");
    world.click("PanelsCanvas/P2DeadPanel/NextRoundButton");
    world.frames(2);
    ASSERT_TRUE(round) << "a new round now would carry the winning score over";
    world.run(1.0);
    ASSERT_TRUE(world.active("PanelsCanvas/Winner1Panel"));

    world.click("PanelsCanvas/Winner1Panel/PlayAgainButton");
    world.frames(2);
    EXPECT_FALSE(round);
    EXPECT_EQ(world.find("MainCanvas/Player1ScoreText")->getComponent<engine::Text>()->text, " 0");
    EXPECT_EQ(world.find("MainCanvas/Player2ScoreText")->getComponent<engine::Text>()->text, " 0");
    EXPECT_TRUE(world.active("Player2")) << "the mode is kept";
}

TEST_F(DuelRound, ADeathWithTheScoreKeyAbsentCountsNothing) {
    ASSERT_TRUE(open(2));
    // The key is removed after opening, because opening the scene would create it again at zero.
    world.settings.deleteKey(StoredSettings::Player1Score.key);
    world.kill("Player2");
    EXPECT_TRUE(world.active("PanelsCanvas/P2DeadPanel"));
    EXPECT_FALSE(StoredSettings::Player1Score.exists());
    world.run(1.5);
    EXPECT_FALSE(world.active("PanelsCanvas/Winner1Panel"));
}

TEST_F(DuelRound, StartGameCreatesMissingScoresAtZero) {
    // Player1Score is left unwritten on purpose, while the stored 3 must survive: only the missing
    // score is filled in.
    StoredSettings::whatplayer.write(1);
    StoredSettings::Player2Score.write(3);
    ASSERT_TRUE(world.open("Game"));
    EXPECT_TRUE(StoredSettings::Player1Score.exists());
    EXPECT_EQ(score1(), 0);
    EXPECT_EQ(world.flow().player2score, 3);
    EXPECT_EQ(world.find("MainCanvas/Player1ScoreText")->getComponent<engine::Text>()->text, " 0");
    EXPECT_EQ(world.find("MainCanvas/Player2ScoreText")->getComponent<engine::Text>()->text, " 3");
}

}  // namespace
