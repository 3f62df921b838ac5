#include "tests/app/StickduelRun.h"

#include <algorithm>
#include <iterator>
#include <vector>

using namespace app_test;

namespace {
class RoundChange : public StickduelTest {
protected:
    // The state dump of the same autoplay from a fresh start, after that
    // many frames (null when the run fails).
    nlohmann::json dumpAfterFrames(long frames) {
        const fs::path state = data / "state.json";
        fs::remove_all(data / "settings.db");
        const Result r = run("--headless --autoplay --seed 11 --frames " + std::to_string(frames) + " --dump-state '" +
                             state.string() + "' " + dataArg());
        EXPECT_EQ(r.status, 0) << r.out;
        if (r.status != 0) return nullptr;
        std::ifstream s(state);
        nlohmann::json dump = nlohmann::json::parse(s, nullptr, false);
        return dump.is_discarded() ? nullptr : dump;
    }
};

struct Frames {
    long roundOver = -1;
    long nextScene = -1;
    long nextArena = -1;
};

// When the first round ends, and when the next round's scene and arena come.
Frames firstRoundChange(const fs::path& events) {
    Frames f;
    std::ifstream in(events);
    std::string line;
    while (std::getline(in, line)) {
        const auto j = nlohmann::json::parse(line);
        const long frame = j["frame"].get<long>();
        if (j["type"] == "round" && f.roundOver < 0) f.roundOver = frame;
        if (f.roundOver < 0) continue;
        if (j["type"] == "scene" && f.nextScene < 0) f.nextScene = frame;
        if (j["type"] == "arena" && f.nextArena < 0) f.nextArena = frame;
    }
    return f;
}

long objectsAt(const nlohmann::json& dump, const std::string& path) {
    return std::count_if(dump["objects"].begin(), dump["objects"].end(),
                         [&](const nlohmann::json& o) { return o["path"] == path; });
}

// Bodies below a root that move (a velocity other than zero).
long movingBodiesUnder(const nlohmann::json& dump, const std::string& root) {
    long moving = 0;
    for (const auto& o : dump["objects"]) {
        if (o["path"].get<std::string>().rfind(root + "/", 0) != 0) continue;
        for (const auto& c : o["components"]) {
            if (c["type"] != "Rigidbody2D" || !c.contains("state")) continue;
            const auto& v = c["state"]["velocity"];
            moving += v[0].get<double>() != 0.0 || v[1].get<double>() != 0.0;
        }
    }
    return moving;
}
}  // namespace

// The next round's scene is built while the round's panel shows; until it
// starts, the running round's objects are the only ones there.
TEST_F(RoundChange, TheNextRoundIsUnseenUntilItStartsWithItsArena) {
    const fs::path events = data / "events.jsonl";
    const Result r = run("--headless --autoplay --rounds 2 --seed 11 --events '" + events.string() + "' " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    const Frames f = firstRoundChange(events);
    ASSERT_GT(f.roundOver, 0);
    ASSERT_GT(f.nextScene, f.roundOver + 30) << "the panel shows for a while";
    EXPECT_EQ(f.nextArena, f.nextScene) << "the arena is picked as the round's scene loads";

    const auto dump = dumpAfterFrames(f.nextScene - 1);
    ASSERT_FALSE(dump.is_null());
    for (const char* path : {"GameManagement", "Player1", "Bot", "BasicPlatforms", "PanelsCanvas"})
        EXPECT_EQ(objectsAt(dump, path), 1) << path;

    // A second later the old round is gone and the new one's fighters move
    // in the world that came with it.
    const auto next = dumpAfterFrames(f.nextScene + 60);
    ASSERT_FALSE(next.is_null());
    for (const char* path : {"GameManagement", "Player1", "Bot", "BasicPlatforms", "PanelsCanvas"})
        EXPECT_EQ(objectsAt(next, path), 1) << path;
    EXPECT_GT(movingBodiesUnder(next, "Player1"), 3);
    EXPECT_GT(movingBodiesUnder(next, "Bot"), 3);
}

// The duel is built while the menu shows; until its button's load, the
// menu's objects are the only ones there, and the duel starts with its
// arena in the frame the scene loads.
TEST_F(RoundChange, TheDuelFromTheMenuIsUnseenUntilItStartsWithItsArena) {
    const fs::path events = data / "events.jsonl";
    const Result r = run("--headless --autoplay --rounds 1 --seed 11 --events '" + events.string() + "' " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    long duel = -1, arena = -1;
    for (const auto& e : readEvents(events)) {
        if (e["type"] == "scene" && e["name"] == "Game" && duel < 0) duel = e["frame"].get<long>();
        if (e["type"] == "arena" && arena < 0) arena = e["frame"].get<long>();
    }
    ASSERT_GT(duel, 30) << "the menu shows for a while";
    EXPECT_EQ(arena, duel);

    const auto dump = dumpAfterFrames(duel - 1);
    ASSERT_FALSE(dump.is_null());
    for (const char* path : {"GameManagement", "Player1", "Bot", "BasicPlatforms", "PanelsCanvas"})
        EXPECT_EQ(objectsAt(dump, path), 0) << path;
    EXPECT_EQ(objectsAt(dump, "MenuCanvas"), 1);
}

// The frame that swaps the round in is not drawn: the screen keeps the
// round's panel, and the new round first shows with its start already run
// (its score label set, its intro fade begun) instead of a bare frame.
TEST_F(RoundChange, TheSwapFrameKeepsThePanelOnScreen) {
    const fs::path events = data / "events.jsonl";
    const Result r = run("--headless --autoplay --rounds 2 --seed 11 --events '" + events.string() + "' " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    const long swap = firstRoundChange(events).nextScene;
    ASSERT_GT(swap, 0);
    std::vector<std::string> frames;
    for (long frame : {swap - 1, swap, swap + 1}) {
        const fs::path shot = data / ("frame" + std::to_string(frame) + ".png");
        fs::remove_all(data / "settings.db");
        const Result s = run("--headless --autoplay --seed 11 --screenshot '" + shot.string() + "' --at " +
                             std::to_string(frame) + " " + dataArg());
        ASSERT_EQ(s.status, 0) << s.out;
        std::ifstream in(shot, std::ios::binary);
        frames.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        ASSERT_FALSE(frames.back().empty()) << shot;
    }
    EXPECT_EQ(frames[0], frames[1]) << "the swap frame shows the panel's frame";
    EXPECT_NE(frames[1], frames[2]) << "the new round shows the frame after";
}
