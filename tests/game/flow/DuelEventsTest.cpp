/*
 * Plays parts of a duel with the event stream writing to a temporary file, then reads the file
 * back and compares the match events in order. A test sets scores and mode first, opens the Game
 * scene, causes a death if it needs one, and calls read last, because reading closes the stream.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventStream.h"
#include "game/common/StoredSettings.h"
#include "tests/game/flow/DuelWorld.h"

using duel_test::DuelWorld;

namespace {

// The match events of a run, as --events writes them.
class DuelEvents : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time from writing to the same
        // file.
        path = std::filesystem::temp_directory_path() / ("sd-duel-events-" + std::to_string(::getpid()) + ".jsonl");
        ASSERT_TRUE(engine::EventStream::open(path.string()));
    }
    void TearDown() override {
        engine::EventStream::close();
        std::filesystem::remove(path);
    }
    // The lines of the given types, without time and frame.
    std::vector<nlohmann::json> read() {
        // Closing first makes sure all lines are in the file. Nothing after this call is recorded.
        engine::EventStream::close();
        std::vector<nlohmann::json> out;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) {
            nlohmann::json j = nlohmann::json::parse(line);
            const std::string type = j["type"];
            if (type != "arena" && type != "damage" && type != "death" && type != "round" && type != "match") continue;
            // Time and frame depend on the run; without them an event can be compared as a whole.
            j.erase("t");
            j.erase("frame");
            out.push_back(j);
        }
        return out;
    }

    std::filesystem::path path;
};

// Player1 starts at 4, so this win makes 5 and also ends the match. Each rocket takes 60: health
// goes to 40 and then to -20, reported without stopping at zero.
TEST_F(DuelEvents, ADecidingDeathWritesDamageDeathRoundAndMatch) {
    DuelWorld world;
    StoredSettings::whatplayer.write(2);
    StoredSettings::Player1Score.write(4);
    StoredSettings::Player2Score.write(1);
    ASSERT_TRUE(world.open("Game"));
    world.kill("Player2");
    world.run(1.1);
    using nlohmann::json;
    std::vector<json> events = read();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front()["type"], "arena");
    // Which arena was picked is not fixed in this test, so its event is dropped before the
    // comparison.
    events.erase(events.begin());
    EXPECT_EQ(events, (std::vector<json>{
                          {{"type", "damage"}, {"fighter", "Player2"}, {"entry", "takeDamageRocket"}, {"health", 40.0}},
                          {{"type", "damage"}, {"fighter", "Player2"}, {"entry", "takeDamageRocket"}, {"health", -20.0}},
                          {{"type", "death"}, {"fighter", "Player2"}, {"cause", "gun"}},
                          {{"type", "round"}, {"winner", "Player1"}, {"Player1Score", 5}, {"Player2Score", 1}},
                          {{"type", "match"}, {"winner", "Player1"}},
                      }));
}

TEST_F(DuelEvents, TheBotIsNamedAsTheWinnerAgainstOnePlayer) {
    DuelWorld world;
    StoredSettings::whatplayer.write(1);
    ASSERT_TRUE(world.open("Game"));
    // Health is set directly and deadCheck called by hand, so there is no damage event and the
    // death carries no cause. That leaves three events: arena, death and round. The bot's win
    // counts in Player2Score.
    world.health("Player1").health = 0;
    world.health("Player1").deadCheck();
    auto events = read();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1], (nlohmann::json{{"type", "death"}, {"fighter", "Player1"}}));
    EXPECT_EQ(events[2],
              (nlohmann::json{{"type", "round"}, {"winner", "Bot"}, {"Player1Score", 0}, {"Player2Score", 1}}));
}

// Every round names its arena first, the one the stored cycle picks, with
// its number in the cycle, which the match flow's level takes.
TEST_F(DuelEvents, ARoundBeginsByNamingItsArena) {
    DuelWorld world;
    StoredSettings::whatplayer.write(1);
    StoredSettings::LevelSelect.write(0);
    StoredSettings::Level.write(2);
    ASSERT_TRUE(world.open("Game"));
    const auto& cycle = world.flow().levels;
    ASSERT_GE(cycle.size(), 2u);
    auto events = read();
    ASSERT_FALSE(events.empty());
    // Cycle numbers start at 1 and the list at 0, so a stored 2 means cycle[1], while the event
    // reports 2.
    EXPECT_EQ(events[0], (nlohmann::json{{"type", "arena"}, {"name", cycle[1]->name()}, {"level", 2}}));
    EXPECT_EQ(world.flow().level, 2);
}

}  // namespace
