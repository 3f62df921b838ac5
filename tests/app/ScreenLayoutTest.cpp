// Every screen a player meets, on phone shapes from 4:3 to 21:9 and in both
// languages, as the shipped binary lays it out: a headless screenshot of
// the screen, and the control rectangles of the state dump at that frame.
//
// A control is an object with a RectTransform that shows. The layout is
// sound when:
// - every control lies inside the frame;
// - every label's text fits its rectangle;
// - every control lies inside the control it is placed in;
// - no two drawn controls overlap, unless one is placed in the other (a
//   label in its button, a button in its panel), or the earlier drawn one
//   holds the later one whole on the same canvas (a backdrop behind it),
//   or a drawn control covering the whole frame lies between them in the
//   drawing order (a loading screen or page hides what is under it).
// Turned controls (the wheel's sectors) are only held to the frame: the
// bounds of a turned rectangle say little about what it draws.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "tests/app/StickduelRun.h"
#include "tests/support/PngImage.h"

using namespace app_test;

namespace {

struct Shape {
    int width;
    int height;
    const char* name;
};

// A 4:3 tablet, a 16:9 phone, and the tall 20:9 and 21:9 phones.
const Shape kShapes[] = {{1024, 768, "4:3"}, {1280, 720, "16:9"}, {1280, 576, "20:9"}, {1344, 576, "21:9"}};
const char* const kLanguages[] = {"en", "zh"};

struct Screenful {
    const char* name;
    std::string args;
    // Input timeline entries (JSON lines), or none.
    std::vector<std::string> input;
    long frames;
    // A control that shows only once the screen is reached.
    std::string shown;
};

// Test names and traces show a screen by its name.
void PrintTo(const Screenful& screen, std::ostream* out) { *out << screen.name; }

std::string clickAt(double t, const std::string& path) {
    return "{\"t\": " + std::to_string(t) + ", \"click\": \"" + path + "\"}";
}

const std::string kToday = "奖励界面/签到/主签到/Day1/guang";
const std::string kDuel = "--scene Game --seed 1 --set LevelSelect=1 --set Player1Score=0 ";
const std::vector<std::string> kTouch = {"{\"t\": 0.2, \"touch\": [500, 300], \"phase\": \"down\"}",
                                         "{\"t\": 0.3, \"touch\": [500, 300], \"phase\": \"up\"}"};
// With seed 1 on the first arena the bot kills the idle player one at
// about 3.8 s; the panel then holds the screen.
constexpr long kAfterTheKill = 480;

const std::vector<Screenful> kScreens = {
    {"Splash", "--scene Splash", {}, 30, "SplashCanvas/Title"},
    {"Consent", "--scene Policy", {}, 30, "PolicyCanvas/Panel/Agree"},
    {"Home", "--scene Home", {}, 30, "奖励界面/抽奖/主抽奖/领取"},
    {"SignIn", "--scene Home", {clickAt(0.5, kToday)}, 60, "奖励界面/签到/领取/单倍领取"},
    {"SignedIn",
     "--scene Home",
     {clickAt(0.5, kToday), clickAt(0.8, "奖励界面/签到/领取/单倍领取")},
     80,
     "奖励界面/签到/主签到/Day1/ylq/Label"},
    // The spin lasts at least 8 s, and the claim dialog comes 2 s after the stop.
    {"WheelPrize",
     "--scene Home --seed 3",
     {clickAt(0.5, "奖励界面/抽奖/主抽奖/领取")},
     900,
     "奖励界面/抽奖/领取/单倍领取"},
    {"Menu", "--scene Menu", {}, 30, "MenuCanvas/MainPanel/OnePlayerButton"},
    {"Settings",
     "--scene Menu",
     {clickAt(0.5, "MenuCanvas/MainPanel/SettingsButton")},
     60,
     "MenuCanvas/SettingsPanel/BotBrainButton"},
    {"ResetQuestion",
     "--scene Menu",
     {clickAt(0.5, "MenuCanvas/MainPanel/SettingsButton"), clickAt(0.8, "MenuCanvas/SettingsPanel/ResetButton")},
     80,
     "MenuCanvas/ResetConfirm/YesButton"},
    {"Controls",
     "--scene Menu",
     {clickAt(0.5, "MenuCanvas/MainPanel/ControlsButton")},
     60,
     "MenuCanvas/ControlsPanel/Player2/Bindings"},
    {"Weapons",
     "--scene Menu",
     {clickAt(0.5, "MenuCanvas/MainPanel/WeaponsButton")},
     60,
     "MenuCanvas/WeaponsPanel/NextButton"},
    {"Arenas",
     "--scene Menu",
     {clickAt(0.5, "MenuCanvas/MainPanel/ArenasButton")},
     60,
     "MenuCanvas/ArenasPanel/NextButton"},
    {"Loading", "--scene Menu", {clickAt(0.5, "MenuCanvas/MainPanel/OnePlayerButton")}, 60, "LoadingCanvas/Label"},
    {"Duel", kDuel, {}, 120, "MainCanvas/PauseButton"},
    {"DuelByTouch", kDuel, kTouch, 60, "Player1Controls/FireButton"},
    {"TwoPlayersByTouch", kDuel + "--set whatplayer=2", kTouch, 60, "Player2Controls/P2FireButton"},
    {"Pause",
     kDuel + "--set whatplayer=2",
     {"{\"t\": 1.0, \"key\": \"Escape\", \"value\": 1}", "{\"t\": 1.1, \"key\": \"Escape\", \"value\": 0}"},
     90,
     "PanelsCanvas/PausePanel/ResumeButton"},
    {"RoundPanel", kDuel + "--set Player2Score=0", {}, kAfterTheKill, "PanelsCanvas/P1DeadPanel/NextRoundButton"},
    {"MatchPanel", kDuel + "--set Player2Score=4", {}, kAfterTheKill, "PanelsCanvas/Winner2Panel/MenuButton"},
};

struct Box {
    double left, top, right, bottom;

    static constexpr double kSlack = 1.0;  // pixels of rounding
    bool inside(const Box& o) const {
        return left >= o.left - kSlack && top >= o.top - kSlack && right <= o.right + kSlack &&
               bottom <= o.bottom + kSlack;
    }
    bool meets(const Box& o) const {
        return std::min(right, o.right) - std::max(left, o.left) > kSlack &&
               std::min(bottom, o.bottom) - std::max(top, o.top) > kSlack;
    }
    std::string text() const {
        return "[" + std::to_string(int(left)) + " " + std::to_string(int(top)) + " " + std::to_string(int(right)) +
               " " + std::to_string(int(bottom)) + "]";
    }
};

struct Control {
    std::string path;
    Box box;
    bool drawn = false;
    bool turned = false;
    std::string canvas;
    // Drawing order: the canvas's sorting order, then the dump's order.
    std::pair<int, size_t> drawOrder;
    // The label's text as drawn ([width, height]), if it is one.
    nlohmann::json textSize;
};

const nlohmann::json* component(const nlohmann::json& object, const std::string& type) {
    for (const auto& c : object["components"]) {
        if (c["type"] == type) return &c;
    }
    return nullptr;
}

std::string parentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool placedIn(const std::string& inner, const std::string& outer) { return inner.rfind(outer + "/", 0) == 0; }

// The controls of a state dump, in drawing order of their canvases.
std::vector<Control> controlsOf(const nlohmann::json& dump) {
    std::map<std::string, int> canvasOrder;
    std::vector<Control> controls;
    for (const auto& object : dump["objects"]) {
        const std::string path = object["path"];
        if (const nlohmann::json* canvas = component(object, "Canvas"))
            canvasOrder[path] = (*canvas)["fields"]["sortingOrder"];
        const nlohmann::json* rt = component(object, "RectTransform");
        if (!rt || (*rt)["state"]["screenRect"].is_null()) continue;
        const auto& r = (*rt)["state"]["screenRect"];
        Control c;
        c.path = path;
        c.box = {r[0], r[1], r[2], r[3]};
        c.drawn = (*rt)["state"]["drawn"];
        c.turned = std::abs(std::remainder(object["rotation"].get<double>(), 360.0)) > 0.01;
        c.canvas = path;
        while (!canvasOrder.count(c.canvas) && !c.canvas.empty()) c.canvas = parentOf(c.canvas);
        c.drawOrder = {canvasOrder[c.canvas], controls.size()};
        if (const nlohmann::json* text = component(object, "Text")) c.textSize = (*text)["state"]["drawnSize"];
        controls.push_back(std::move(c));
    }
    std::sort(controls.begin(), controls.end(),
              [](const Control& a, const Control& b) { return a.drawOrder < b.drawOrder; });
    return controls;
}

// What is wrong with the layout of these controls on a frame of that size.
std::vector<std::string> layoutFaults(const std::vector<Control>& controls, const Box& frame) {
    std::vector<std::string> faults;
    std::map<std::string, const Control*> byPath;
    for (const Control& c : controls) byPath[c.path] = &c;
    for (const Control& c : controls) {
        if (!c.box.inside(frame)) faults.push_back(c.path + " leaves the frame: " + c.box.text());
        if (c.textSize.is_array() && (c.textSize[0].get<double>() > c.box.right - c.box.left + Box::kSlack ||
                                      c.textSize[1].get<double>() > c.box.bottom - c.box.top + Box::kSlack))
            faults.push_back(c.path + "'s text (" + c.textSize.dump() + ") spills out of " + c.box.text());
        const auto parent = byPath.find(parentOf(c.path));
        if (!c.turned && parent != byPath.end() && !c.box.inside(parent->second->box))
            faults.push_back(c.path + " " + c.box.text() + " leaves its parent " + parent->second->box.text());
    }
    std::vector<const Control*> covers;
    for (const Control& c : controls) {
        if (c.drawn && frame.inside(c.box)) covers.push_back(&c);
    }
    auto hiddenBetween = [&](const Control& under, const Control& over) {
        for (const Control* cover : covers) {
            if (under.drawOrder < cover->drawOrder && cover->drawOrder <= over.drawOrder) return true;
        }
        return false;
    };
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& under = controls[i];
        if (!under.drawn || under.turned) continue;
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const Control& over = controls[j];
            if (!over.drawn || over.turned || !under.box.meets(over.box)) continue;
            if (placedIn(over.path, under.path) || placedIn(under.path, over.path)) continue;
            if (under.canvas == over.canvas && over.box.inside(under.box)) continue;
            if (hiddenBetween(under, over)) continue;
            faults.push_back(over.path + " " + over.box.text() + " overlaps " + under.path + " " + under.box.text());
        }
    }
    return faults;
}

class ScreenLayout : public StickduelTest, public ::testing::WithParamInterface<Screenful> {
protected:
    // Shows the screen on a fresh store; the faults of its layout, or why
    // it could not be looked at.
    std::vector<std::string> lookAt(const Shape& shape, const std::string& language) {
        const Screenful& screen = GetParam();
        fs::remove(data / "settings.db");
        const fs::path input = data / "input.jsonl";
        std::ofstream out(input);
        for (const std::string& entry : screen.input) out << entry << '\n';
        out.close();
        const fs::path shot = data / "screen.png";
        const std::string frames = std::to_string(screen.frames);
        const nlohmann::json dump =
            runAndDump(screen.args + " --set Language=" + language + " --size " + std::to_string(shape.width) + "x" +
                       std::to_string(shape.height) + " --frames " + frames + " --screenshot '" + shot.string() +
                       "' --at " + frames + " --input '" + input.string() + "'");
        const std::optional<sdtest::PngImage> png = sdtest::readPng(shot);
        if (!png || png->width != shape.width || png->height != shape.height)
            return {"no screenshot of the frame size"};
        if (dump.is_null()) return {"no state dump"};
        const std::vector<Control> controls = controlsOf(dump);
        const bool reached =
            std::any_of(controls.begin(), controls.end(), [&](const Control& c) { return c.path == screen.shown; });
        if (!reached) return {"the screen was not reached: " + screen.shown + " does not show"};
        return layoutFaults(controls, {0, 0, double(shape.width), double(shape.height)});
    }
};

}  // namespace

TEST_P(ScreenLayout, FitsTheFrameWithoutOverlapsOnEveryPhoneShape) {
    for (const Shape& shape : kShapes) {
        for (const char* language : kLanguages) {
            SCOPED_TRACE(std::string(shape.name) + " " + language);
            const std::vector<std::string> faults = lookAt(shape, language);
            std::string list;
            for (const std::string& f : faults) list += "\n  " + f;
            EXPECT_TRUE(faults.empty()) << GetParam().name << " at " << shape.name << " in " << language << ":" << list;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The checks themselves, on a small made-up layout: each fault is found,
// and each allowed overlap passes.
TEST(ScreenLayoutRules, FindTheFaultsAndAllowTheSoundOverlaps) {
    const Box frame{0, 0, 100, 100};
    auto control = [](std::string path, Box box, std::string canvas, size_t order) {
        Control c;
        c.path = std::move(path);
        c.box = box;
        c.drawn = true;
        c.canvas = std::move(canvas);
        c.drawOrder = {0, order};
        return c;
    };
    struct Case {
        const char* name;
        std::vector<Control> controls;
        size_t faults;
    };
    Control spilling = control("A/Label", {10, 10, 40, 20}, "A", 1);
    spilling.textSize = {45.0, 8.0};
    Control turned = control("A/Wheel/Sector", {-5, 20, 50, 80}, "A", 2);
    turned.turned = true;
    const std::vector<Case> cases = {
        {"a label in its button",
         {control("A/Button", {10, 10, 40, 30}, "A", 0), control("A/Button/Label", {12, 12, 38, 28}, "A", 1)},
         0},
        {"a backdrop behind a label",
         {control("A/Back", {0, 0, 50, 50}, "A", 0), control("A/Name", {10, 10, 40, 20}, "A", 1)},
         0},
        {"a page over the screen",
         {control("A/Button", {10, 10, 40, 30}, "A", 0), control("B/Page", {0, 0, 100, 100}, "B", 1),
          control("B/Page2/Icon", {20, 20, 30, 30}, "B", 2)},
         0},
        {"a turned part", {control("A/Wheel", {10, 20, 40, 80}, "A", 0), turned}, 1},
        {"a button off the frame", {control("A/Button", {80, 10, 120, 30}, "A", 0)}, 1},
        {"a child out of its parent",
         {control("A/Panel", {10, 10, 40, 40}, "A", 0), control("A/Panel/Button", {30, 10, 50, 20}, "A", 1)},
         1},
        {"two buttons touching",
         {control("A/One", {10, 10, 40, 30}, "A", 0), control("A/Two", {35, 10, 70, 30}, "A", 1)},
         1},
        {"a control on another canvas over a panel",
         {control("A/Panel", {0, 0, 60, 60}, "A", 0), control("B/Button", {10, 10, 20, 20}, "B", 1)},
         1},
        {"a label too long", {control("A", {0, 0, 60, 60}, "A", 0), spilling}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(layoutFaults(c.controls, frame).size(), c.faults) << c.name;
}

// The arena stands between two dark walls; the duel shows both at the
// frame's sides on every shape, so no part of the arena is cut off.
using DuelView = StickduelTest;

TEST_F(DuelView, ShowsTheWholeArenaWidthOnEveryPhoneShape) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const fs::path shot = data / "duel.png";
        const Result r =
            run("--headless --scene Game --seed 1 --set LevelSelect=1 --set Graphic=0 --frames 30 --size " +
                std::to_string(shape.width) + "x" + std::to_string(shape.height) + " --screenshot '" + shot.string() +
                "' --at 30 " + dataArg());
        ASSERT_EQ(r.status, 0) << r.out;
        const std::optional<sdtest::PngImage> png = sdtest::readPng(shot);
        ASSERT_TRUE(png);
        for (const int x : {2, shape.width - 3}) {
            const engine::Color c = png->at(x, shape.height / 2);
            EXPECT_LT(c.r + c.g + c.b, 1.0f) << "no wall at x = " << x << ": the arena is cut off";
        }
    }
}
