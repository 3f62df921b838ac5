// Recorded input drives keys and actions through the same queue as devices,
// and the pointer through the UI's pointer input: phases, edges and clicks
// land in the frames the entries are due, exactly once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTimeline.h"

namespace {

using engine::InputPhase;

const char* phaseName(InputPhase p) {
    switch (p) {
        case InputPhase::Started: return "started";
        case InputPhase::Performed: return "performed";
        case InputPhase::Cancelled: return "cancelled";
        default: return "waiting";
    }
}

// Runs the timeline as the game does: each runtime tick drives the input system, which advances
// the timeline attached to it. The listeners write each phase change down as text.
class TimelineRun : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.addSystem(&input);
        input.setTimeline(&timeline);
        for (int player : {1, 2}) {
            for (const char* name : {"move", "jump", "fire"}) {
                // One listener for each of the six player and action pairs, so a change on the
                // wrong player is recorded too.
                input.action(player, name)->triggered.addListener([this](const engine::ActionContext& c) {
                    char line[96];
                    // A line reads like "6 p1 jump started (0,1)": frame, player, action, phase,
                    // value. %g prints 1 and 0.5 without trailing zeros, which the expected
                    // strings rely on.
                    std::snprintf(line, sizeof line, "%llu p%d %s %s (%g,%g)", (unsigned long long)input.frame(),
                                  c.player, std::string(c.action).c_str(), phaseName(c.phase), c.value.x, c.value.y);
                    phases.push_back(line);
                });
            }
        }
    }

    // Frames (1-based, 60 per second) in which the reading held.
    template <class Check>
    std::vector<uint64_t> framesWhere(int frames, Check check) {
        // The check runs after each tick, so it sees the state that frame ended with, and the
        // result holds the input's own frame numbers.
        std::vector<uint64_t> out;
        for (int i = 0; i < frames; ++i) {
            runtime.tick(1.0 / 60.0);
            if (check()) out.push_back(input.frame());
        }
        return out;
    }

    engine::Runtime runtime;
    engine::InputSystem input;
    // Declared after input, since it is constructed with a reference to it.
    engine::InputTimeline timeline{input};
    std::vector<std::string> phases;
};

// At 60 frames a second an entry lands in the first frame whose time reaches t: 0.1 s is frame 6,
// 0.25 s is frame 15 and 0.5 s is frame 30. The last two entries share a time on purpose.
constexpr const char* kScript =
    "{\"t\": 0.1, \"key\": \"Up\", \"value\": 1}\n"
    "{\"t\": 0.2, \"key\": \"Up\", \"value\": 0}\n"
    "{\"t\": 0.25, \"action\": \"move\", \"player\": 2, \"value\": [1, 0], \"phase\": \"performed\"}\n"
    "{\"t\": 0.3, \"action\": \"move\", \"player\": 2, \"value\": [0.5, 0]}\n"
    "{\"t\": 0.41, \"action\": \"move\", \"player\": 2, \"phase\": \"cancelled\"}\n"
    "{\"t\": 0.5, \"key\": \"L\", \"value\": 1}\n"
    "{\"t\": 0.5, \"key\": \"L\", \"value\": 0}\n";

TEST_F(TimelineRun, PhasesArriveInTheFramesTheEntriesAreDue) {
    timeline.loadText(kScript, "script");
    // The check is of no interest here, only the ticking. 40 frames go past the last entry at
    // frame 30.
    framesWhere(40, [] { return false; });
    const std::vector<std::string> expected = {
        // Up is in player 1's move composite and is player 1's jump key.
        "6 p1 jump started (0,1)", "6 p1 jump performed (0,1)", "6 p1 move started (0,1)", "6 p1 move performed (0,1)",
        "12 p1 jump cancelled (0,0)", "12 p1 move cancelled (0,0)", "15 p2 move started (1,0)",
        "15 p2 move performed (1,0)", "18 p2 move performed (0.5,0)",
        // 0.41 s falls between frames 24 (0.400) and 25 (0.417).
        "25 p2 move cancelled (0,0)",
        // Down and up within one frame still make a whole press.
        "30 p1 fire started (1,0)", "30 p1 fire performed (1,0)", "30 p1 fire cancelled (0,0)"};
    // Comparing the whole list also catches phases that come twice or out of order. The move entry
    // at 0.3 s gives only a performed, because the action has already started.
    EXPECT_EQ(phases, expected);
    EXPECT_TRUE(timeline.finished());
}

TEST_F(TimelineRun, EdgesHoldForExactlyOneFrame) {
    timeline.loadText(kScript, "script");
    struct Frames {
        std::vector<uint64_t> upPressed, upReleased, upHeld, lPressed, lReleased, jumpPressed, jumpReleased,
            firePressed;
    } seen;
    // The readings go into the struct, as several are needed per frame, so the check returns false
    // and the returned list is ignored.
    framesWhere(40, [&] {
        auto up = input.key("Up");
        auto l = input.key("L");
        auto* jump = input.action(1, "jump");
        auto* fire = input.action(1, "fire");
        const uint64_t f = input.frame();
        if (up.pressedThisFrame) seen.upPressed.push_back(f);
        if (up.releasedThisFrame) seen.upReleased.push_back(f);
        if (up.held) seen.upHeld.push_back(f);
        if (l.pressedThisFrame) seen.lPressed.push_back(f);
        if (l.releasedThisFrame) seen.lReleased.push_back(f);
        if (jump->wasPressedThisFrame()) seen.jumpPressed.push_back(f);
        if (jump->wasReleasedThisFrame()) seen.jumpReleased.push_back(f);
        if (fire->wasPressedThisFrame()) seen.firePressed.push_back(f);
        return false;
    });
    using F = std::vector<uint64_t>;
    EXPECT_EQ(seen.upPressed, F{6});
    EXPECT_EQ(seen.upReleased, F{12});
    // Held from the press at frame 6 up to 11. In frame 12 the key is already up and only the
    // release edge is set.
    EXPECT_EQ(seen.upHeld, (F{6, 7, 8, 9, 10, 11}));
    // L goes down and up within frame 30, so both edges belong to that frame. Code that looked
    // only at held would miss the press.
    EXPECT_EQ(seen.lPressed, F{30});
    EXPECT_EQ(seen.lReleased, F{30});
    EXPECT_EQ(seen.jumpPressed, F{6});
    EXPECT_EQ(seen.jumpReleased, F{12});
    EXPECT_EQ(seen.firePressed, F{30});
}

TEST_F(TimelineRun, EntriesStillArriveWhileTheGameIsPaused) {
    timeline.loadText("{\"t\": 0.1, \"key\": \"F\", \"value\": 1}\n", "script");
    // The scale is static state shared by all tests in the process, so it has to be put back to 1
    // below.
    engine::Time::setTimeScale(0.0f);
    auto pressed = framesWhere(10, [&] { return input.action(2, "fire")->wasPressedThisFrame(); });
    engine::Time::setTimeScale(1.0f);
    // Still frame 6, as without the pause: the timeline follows the real length of the ticks, not
    // the scaled game time.
    EXPECT_EQ(pressed, std::vector<uint64_t>{6});
}

// Writes down what the pointer is told, one line a call.
class PointerLog : public engine::PointerInput {
public:
    // Both coordinates are printed with %g, so whole pixels appear without a decimal point, as in
    // "down 640,360".
    void pointer(engine::Vec2 pixel, Phase phase) override {
        const char* name = phase == Phase::Down ? "down" : phase == Phase::Up ? "up" : "move";
        char line[64];
        std::snprintf(line, sizeof line, "%s %g,%g", name, pixel.x, pixel.y);
        calls.push_back(line);
    }
    void click(std::string_view path) override { calls.push_back("click " + std::string(path)); }
    std::vector<std::string> calls;
};

TEST_F(TimelineRun, PointerAndClickEntriesReachThePointerInTheFramesTheyAreDue) {
    PointerLog pointer;
    timeline.setPointerInput(&pointer);
    timeline.loadText(
        "{\"t\": 0.1, \"pointer\": [640, 360]}\n"
        "{\"t\": 0.1, \"pointer\": [640, 360], \"phase\": \"down\"}\n"
        "{\"t\": 0.2, \"pointer\": [650, 360], \"phase\": \"up\"}\n"
        "{\"t\": 0.3, \"click\": \"MenuCanvas/MainPanel/SettingsButton\"}\n",
        "script");
    // Pairs of a frame number and the number of calls made by then, added only when that number
    // changes.
    std::vector<std::pair<uint64_t, size_t>> arrivals;
    framesWhere(20, [&] {
        // The empty case records the first frame, which gives the starting pair {1, 0}.
        if (arrivals.empty() || arrivals.back().second != pointer.calls.size())
            arrivals.emplace_back(input.frame(), pointer.calls.size());
        return false;
    });
    EXPECT_EQ(pointer.calls, (std::vector<std::string>{"move 640,360", "down 640,360", "up 650,360",
                                                       "click MenuCanvas/MainPanel/SettingsButton"}));
    // Both entries at 0.1 s arrive in frame 6 and take the count from 0 to 2. The remaining two
    // add one each, in frames 12 and 18.
    EXPECT_EQ(arrivals, (std::vector<std::pair<uint64_t, size_t>>{{1, 0}, {6, 2}, {12, 3}, {18, 4}}));
}

TEST(InputTimeline, PointerEntriesWithoutAPointerAreDroppedWithAnErrorLine) {
    sdtest::ErrorLines errors;
    engine::InputSystem input;
    engine::InputTimeline timeline{input};
    timeline.loadText("{\"t\": 0.0, \"click\": \"MenuCanvas/MainPanel/SettingsButton\"}\n", "script");
    // Advanced by hand without a runtime, far enough to pass the entry at 0.
    timeline.advance(0.1);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("no pointer input"), std::string::npos) << errors.lines[0];
    // A dropped entry counts as played, so a timeline without a pointer still comes to its end.
    EXPECT_TRUE(timeline.finished());
}

TEST(InputTimeline, BadLinesAreReportedByNumberAndTheRestLoads) {
    sdtest::ErrorLines errors;
    engine::InputSystem input;
    engine::InputTimeline timeline{input};
    timeline.loadText(
        "{\"t\": 0.1, \"key\": \"L\", \"value\": 1}\n"
        "not json at all\n"
        "{\"t\": 0.2, \"key\": \"NoSuchKey\", \"value\": 1}\n"
        "{\"t\": 0.3, \"action\": \"dance\", \"value\": 1}\n"
        "{\"key\": \"L\", \"value\": 0}\n"
        "{\"t\": 0.4, \"action\": \"move\", \"phase\": \"wobbling\"}\n"
        "\n"
        "{\"t\": 0.5, \"key\": \"L\", \"value\": 0}\n"
        "{\"t\": 0.6, \"pointer\": [640]}\n"
        "{\"t\": 0.7, \"pointer\": [640, 360], \"phase\": \"hover\"}\n"
        "{\"t\": 0.8, \"click\": \"\"}\n",
        "match.jsonl");
    EXPECT_EQ(timeline.size(), 2u);
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "JSON"}, {3, "NoSuchKey"}, {4, "dance"}, {5, "\"t\""}, {6, "phase"},
        {9, "[x, y]"}, {10, "down, up or move"}, {11, "object path"}};
    // Asserted, because the loop indexes both lists by the same position.
    ASSERT_EQ(errors.lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const std::string& line = errors.lines[i];
        // The message must begin with source name and line number, such as "match.jsonl:9: ".
        // Position 0 limits rfind to the start.
        EXPECT_EQ(line.rfind("match.jsonl:" + std::to_string(expected[i].first) + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(expected[i].second), std::string::npos) << line;
    }
}

}  // namespace
