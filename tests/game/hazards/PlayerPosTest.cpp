// The duel fighters start on the spawn points of whichever arena plays.
#include <gtest/gtest.h>

#include <string>

#include "game/hazards/PlayerPos.h"
#include "tests/game/hazards/SceneryWorld.h"

using namespace scenery_test;

namespace {

const char* const kArenas[] = {"ArenaBridge", "ArenaTowers", "ArenaSteps", "BasicFlat", "BasicPlatforms", "BasicValley", "MedievalYard"};

// The duel scene with only the given arena active, not yet started.
void playOnly(SceneryWorld& w, const std::string& arena) {
    for (const char* name : kArenas) w.find(name, true)->setActive(name == arena);
}

engine::Vec2 positionOf(SceneryWorld& w, const std::string& path) {
    return w.find(path, true)->transform().position();
}

}  // namespace

class ArenaSpawns : public ::testing::TestWithParam<const char*> {};

// The spawn points are moved off the scene's own fighter positions, so only
// the arena's PlayerPos can have put the fighters there.
TEST_P(ArenaSpawns, PutTheFightersOnTheArenasSpawnPoints) {
    SceneryWorld w;
    ASSERT_TRUE(w.load("Game"));
    const std::string arena = GetParam();
    playOnly(w, arena);
    const engine::Vec2 first{-3.0f, 1.0f}, second{4.0f, 2.0f};
    w.find(arena + "/PlayerSpawns/Player1Spawn", true)->transform().setPosition(first);
    w.find(arena + "/PlayerSpawns/Player2Spawn", true)->transform().setPosition(second);
    w.frames(1);
    EXPECT_EQ(positionOf(w, "Player1"), first);
    EXPECT_EQ(positionOf(w, "Bot"), second);
    EXPECT_EQ(positionOf(w, "Player2"), second);
    // The bodies of the limbs went along (the scene had them 3 units or more away).
    w.run(0.5);
    EXPECT_NEAR(positionOf(w, "Player1/Root/Body").x, first.x, 1.0f);
    EXPECT_NEAR(positionOf(w, "Bot/Root/Body").x, second.x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryArena, ArenaSpawns, ::testing::ValuesIn(kArenas));

TEST(PlayerPos, WithEitherSpawnPointMissingMovesNobody) {
    for (engine::Ref<engine::GameObject> PlayerPos::*missing : {&PlayerPos::_player1Pos, &PlayerPos::_player2Pos}) {
        SceneryWorld w;
        ASSERT_TRUE(w.load("Game"));
        playOnly(w, "BasicFlat");
        const engine::Vec2 one = positionOf(w, "Player1"), two = positionOf(w, "Bot");
        w.find("BasicFlat/PlayerSpawns/Player1Spawn", true)->transform().setPosition({-3.0f, 1.0f});
        w.find("BasicFlat/PlayerSpawns/Player2Spawn", true)->transform().setPosition({4.0f, 2.0f});
        PlayerPos* spawns = w.find("BasicFlat/PlayerSpawns", true)->getComponent<PlayerPos>();
        (spawns->*missing).reset();
        w.frames(1);
        EXPECT_EQ(positionOf(w, "Player1"), one);
        EXPECT_EQ(positionOf(w, "Bot"), two);
    }
}
