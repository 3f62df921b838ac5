// The bindings file: the two players' controls stay apart, the file can
// rebind, and a broken file is one error line and the built-in bindings.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "InputTestSupport.h"
#include "engine/input/InputSystem.h"

namespace {

using engine::InputSystem;
using PlayerAction = std::pair<int, std::string>;

const char* const kActions[] = {"move", "aim", "jump", "fire", "attack", "interact", "grab", "limp", "pause"};

// Asks for all nine actions of both players, so a key that also reaches the other player shows up
// as an extra entry.
std::set<PlayerAction> pressedActions(const InputSystem& input) {
    std::set<PlayerAction> out;
    for (int player : {1, 2}) {
        for (const char* name : kActions) {
            if (input.action(player, name)->isPressed()) out.insert({player, name});
        }
    }
    return out;
}

// Sends no release, so the key stays held in later frames. beginFrame is what turns the queued
// event into a readable state.
void pressKey(InputSystem& input, SDL_Scancode code) {
    input.handleEvent(sdtest::keyEvent(code, true));
    input.beginFrame();
}

// One input step and the complete set of actions it may press, on either player.
struct CrossingCase {
    const char* name;
    std::function<void(InputSystem&)> press;
    std::set<PlayerAction> expected;
};

class PlayersDoNotCross : public ::testing::TestWithParam<CrossingCase> {};

// Each case has a new InputSystem with no file loaded, so the built-in bindings are tested and no
// key is left over from another case.
TEST_P(PlayersDoNotCross, OnlyTheOwnPlayersActionsRespond) {
    InputSystem input;
    GetParam().press(input);
    EXPECT_EQ(pressedActions(input), GetParam().expected);
}

// The last argument names each case after its name field. GoogleTest accepts only letters, digits
// and underscores there, so the names have no spaces.
INSTANTIATE_TEST_SUITE_P(
    DefaultBindings, PlayersDoNotCross,
    ::testing::Values(
        CrossingCase{"Left", [](InputSystem& in) { pressKey(in, SDL_SCANCODE_LEFT); }, {{1, "move"}}},
        CrossingCase{"A", [](InputSystem& in) { pressKey(in, SDL_SCANCODE_A); }, {{2, "move"}}},
        CrossingCase{"Up", [](InputSystem& in) { pressKey(in, SDL_SCANCODE_UP); }, {{1, "move"}, {1, "jump"}}},
        CrossingCase{"W", [](InputSystem& in) { pressKey(in, SDL_SCANCODE_W); }, {{2, "move"}, {2, "jump"}}},
        CrossingCase{"L", [](InputSystem& in) { pressKey(in, SDL_SCANCODE_L); }, {{1, "fire"}}},
        CrossingCase{"F", [](InputSystem& in) { pressKey(in, SDL_SCANCODE_F); }, {{2, "fire"}}},
        CrossingCase{"R", [](InputSystem& in) { pressKey(in, SDL_SCANCODE_R); }, {{1, "limp"}}},
        CrossingCase{"KeyRepeatIsNotAPress",
                     [](InputSystem& in) {
                         // The third argument marks the event as a key repeat. As no real press
                         // came before it, no action may respond.
                         in.handleEvent(sdtest::keyEvent(SDL_SCANCODE_L, true, true));
                         in.beginFrame();
                     },
                     {}},
        CrossingCase{"VirtualStickOfPlayer1",
                     [](InputSystem& in) {
                         in.setVirtualControl(1, "move", {0.8f, 0.0f});
                         in.beginFrame();
                     },
                     {{1, "move"}}},
        CrossingCase{"VirtualFireOfPlayer2",
                     [](InputSystem& in) {
                         in.setVirtualButton(2, "fire", true);
                         in.beginFrame();
                     },
                     {{2, "fire"}}},
        CrossingCase{"FedGrabOfPlayer2",
                     [](InputSystem& in) {
                         // Feeds the action directly, without any key, pad or virtual control in
                         // between.
                         in.setActionValue(2, "grab", {1.0f, 0.0f});
                         in.beginFrame();
                     },
                     {{2, "grab"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputBindings, KeysReadByNameAndTheirActionValues) {
    InputSystem input;
    // Each call is a frame of its own: Right goes down in the first and is still held when Up goes
    // down in the second.
    pressKey(input, SDL_SCANCODE_RIGHT);
    pressKey(input, SDL_SCANCODE_UP);
    EXPECT_TRUE(input.key("Right").held);
    EXPECT_TRUE(input.key("up").held) << "key names are not case sensitive";
    EXPECT_FALSE(input.key("Right").pressedThisFrame) << "pressed a frame ago";
    // The two keys add up per axis to (1, 1), and the diagonal is not shortened to length 1. Jump
    // keeps its own value (0, 1), whatever move reads.
    EXPECT_EQ(input.action(1, "move")->value(), engine::Vec2(1, 1));
    EXPECT_EQ(input.action(1, "jump")->value(), engine::Vec2(0, 1));
}

TEST(InputBindings, FileRebindsAndTheShippedFileLoadsClean) {
    sdtest::ErrorLines errors;
    InputSystem input;
    // Replaces all bindings with a single action for player 1, which leaves L without a use.
    ASSERT_TRUE(input.loadBindingsText(
        R"({"actions": {"fire": "button"}, "players": [{"fire": ["key/Space", {"control": "virtual/shoot", "value": [0.6, 0]}]}]})",
        "custom.json"));
    pressKey(input, SDL_SCANCODE_L);
    EXPECT_FALSE(input.action(1, "fire")->isPressed()) << "L is no longer bound";
    pressKey(input, SDL_SCANCODE_SPACE);
    EXPECT_TRUE(input.action(1, "fire")->isPressed());

    // Loading changes the bindings but not the state of the keys. L has been down since before the
    // load, so fire reads as pressed without a new event.
    ASSERT_TRUE(input.loadBindings(SD_SOURCE_DIR "/content"));
    // The streamed text is evaluated only if the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
    EXPECT_TRUE(input.action(1, "fire")->isPressed()) << "L is bound again and still held";
}

// The problem field is a fragment that the error line must contain, not the whole message.
struct BadFile {
    const char* name;
    const char* text;
    const char* problem;
};

class BrokenBindingsFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BrokenBindingsFile, IsOneErrorLineAndTheBuiltInBindings) {
    sdtest::ErrorLines errors;
    InputSystem input;
    // Custom bindings without L are loaded first. If the failed load merely kept them, L would not
    // fire at the end.
    ASSERT_TRUE(
        input.loadBindingsText(R"({"actions": {"fire": "button"}, "players": [{"fire": ["key/Space"]}]})", "custom"));
    EXPECT_FALSE(input.loadBindingsText(GetParam().text, "input.json"));
    // Asserted, because the checks below read the first line. The file with a fault must give one
    // line in all, not one for each consequence.
    ASSERT_EQ(errors.lines.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(errors.lines[0].rfind("input.json: ", 0), 0u) << errors.lines[0];
    EXPECT_NE(errors.lines[0].find(GetParam().problem), std::string::npos) << errors.lines[0];
    pressKey(input, SDL_SCANCODE_L);
    EXPECT_TRUE(input.action(1, "fire")->isPressed()) << "the built-in bindings are back";
}

// The paths in the messages count from 0: players[1].fire[0] is the first fire binding of the
// second player.
INSTANTIATE_TEST_SUITE_P(
    Problems, BrokenBindingsFile,
    ::testing::Values(
        BadFile{"NotJson", "{ \"actions\": ", "not valid JSON"},
        BadFile{"UnknownType", R"({"actions": {"move": "axis"}, "players": []})", "actions.move"},
        BadFile{"UnknownKey", R"({"actions": {"fire": "button"}, "players": [{"fire": ["key/NoSuchKey"]}]})",
                "players[0].fire[0]: unknown key 'NoSuchKey'"},
        BadFile{"UnknownPadControl", R"({"actions": {"fire": "button"}, "players": [{}, {"fire": ["pad/trigger"]}]})",
                "players[1].fire[0]: unknown game-pad control 'trigger'"},
        BadFile{"UnknownDevice", R"({"actions": {"fire": "button"}, "players": [{"fire": ["mouse/left"]}]})",
                "unknown control 'mouse/left'"},
        BadFile{"UndeclaredAction", R"({"actions": {"fire": "button"}, "players": [{"jump": ["key/L"]}]})",
                "players[0].jump"},
        BadFile{"UnknownCompositePart",
                R"({"actions": {"move": "value"}, "players": [{"move": [{"left": "key/A", "sideways": "key/B"}]}]})",
                "unknown composite part 'sideways'"},
        BadFile{"BadFixedValue",
                R"({"actions": {"jump": "button"}, "players": [{"jump": [{"control": "key/W", "value": 1}]}]})",
                "\"value\" must be [x, y]"},
        BadFile{"ThreePlayers", R"({"actions": {}, "players": [{}, {}, {}]})", "players"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputBindings, MissingFileIsOneErrorLineAndTheBuiltInBindings) {
    sdtest::ErrorLines errors;
    InputSystem input;
    EXPECT_FALSE(input.loadBindings("/nonexistent/content"));
    ASSERT_EQ(errors.lines.size(), 1u);
    // The error has to name the full path, with the file name that loadBindings adds to the
    // directory.
    EXPECT_NE(errors.lines[0].find("/nonexistent/content/input.json"), std::string::npos);
    // F fires for player 2 in the built-in set, so the failed load has left those bindings usable.
    pressKey(input, SDL_SCANCODE_F);
    EXPECT_TRUE(input.action(2, "fire")->isPressed());
}

}  // namespace
