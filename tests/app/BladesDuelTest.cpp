// The Blades choice through the binary: its page in the menu's weapon
// selector, and a two-player duel in which both players walk into each
// other. Each fighter carries a knife in the free
// hand, the knife's cuts reach the fighters' health, and the paint of the
// hits shows on the masked floor and nowhere above it.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "tests/app/StickduelRun.h"
#include "tests/support/PngImage.h"

using namespace app_test;

namespace {

// The basic group; of its arenas, the one whose floor lets two walkers meet
// in the middle.
constexpr const char* kArena = "BasicPlatforms";
constexpr int kSeedsTried = 10;
constexpr int kFrames = 200;

// Both players hold their way toward the other and jump now and then.
std::string walkTowardEachOther() {
    std::string lines = R"({"t": 0.5, "key": "Right", "value": 1})" "\n" R"({"t": 0.5, "key": "A", "value": 1})" "\n";
    for (int i = 0; i < 4; ++i) {
        const double t = 1.0 + 0.8 * i;
        for (const char* key : {"Up", "W"}) {
            lines += R"({"t": )" + std::to_string(t) + R"(, "key": ")" + key + R"(", "value": 1})" "\n";
            lines += R"({"t": )" + std::to_string(t + 0.3) + R"(, "key": ")" + key + R"(", "value": 0})" "\n";
        }
    }
    return lines;
}

// The screen of the arena camera: 14 units tall around (0, 4), 720 pixels.
struct View {
    int width, height;
    float centreX, centreY, halfHeight;
    float pixelsPerUnit() const { return float(height) / (2.0f * halfHeight); }
    int px(float x) const { return int(std::lround((x - centreX) * pixelsPerUnit() + float(width) / 2.0f)); }
    int py(float y) const { return int(std::lround((centreY - y) * pixelsPerUnit() + float(height) / 2.0f)); }
};

engine::Color colorOf(const nlohmann::json& rgba) {
    return {rgba[0].get<float>(), rgba[1].get<float>(), rgba[2].get<float>(), 1.0f};
}

bool near(const engine::Color& a, const engine::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.06f;
}

nlohmann::json componentFields(const nlohmann::json& object, const std::string& type) {
    for (const auto& c : object["components"]) {
        if (c["type"] == type) return c["fields"];
    }
    return nullptr;
}

class BladesDuel : public StickduelTest {
protected:
    // Runs seeds until the basic group picks the arena; false if none does.
    bool playInTheArena() {
        std::ofstream(data / "input.jsonl") << walkTowardEachOther();
        for (int seed = 1; seed <= kSeedsTried; ++seed) {
            fs::remove(data / "settings.db");
            dump = runAndDump("--scene Game --frames " + std::to_string(kFrames) + " --seed " + std::to_string(seed) +
                              " --set GunSelect=6 --set whatplayer=2 --set LevelSelect=1 --input '" +
                              (data / "input.jsonl").string() + "' --events '" + (data / "events.jsonl").string() +
                              "' --screenshot '" + shot().string() + "' --at " + std::to_string(kFrames));
            events = readEvents(data / "events.jsonl");
            for (const auto& e : events) {
                if (e["type"] == "arena") {
                    if (e["name"] == kArena) return true;
                    break;
                }
            }
        }
        return false;
    }
    fs::path shot() const { return data / "duel.png"; }
    int count(const std::string& type, const std::string& key, const std::string& value) const {
        int n = 0;
        for (const auto& e : events) n += e["type"] == type && e.value(key, "") == value;
        return n;
    }

    nlohmann::json dump;
    std::vector<nlohmann::json> events;
};

TEST_F(BladesDuel, FightersWalkingIntoEachOtherCutWithTheirKnivesAndThePaintShowsOnlyOnTheFloor) {
    ASSERT_TRUE(playInTheArena()) << "no seed up to " << kSeedsTried << " picked " << kArena;
    for (const char* fighter : {"Player1", "Player2"})
        EXPECT_FALSE(dumpedObject(dump, std::string(fighter) + "/Root/LowerArmL/Knife").is_null()) << fighter;
    EXPECT_GT(count("damage", "entry", "takeDamageKnife"), 0);
    EXPECT_EQ(count("log", "text", "knife"), count("damage", "entry", "takeDamageKnife"))
        << "every cut is a knife damage entry";
    EXPECT_EQ(count("error", "type", "error"), 0);

    const std::optional<sdtest::PngImage> image = sdtest::readPng(shot());
    ASSERT_TRUE(image);
    const nlohmann::json camera = dumpedObject(dump, "Main Camera");
    ASSERT_FALSE(camera.is_null());
    const View view{image->width, image->height, camera["position"][0].get<float>(),
                    camera["position"][1].get<float>(),
                    componentFields(camera, "Camera")["orthographicSize"].get<float>()};
    // Limbs of the fighters, which share the splats' colours.
    std::vector<std::pair<float, float>> limbs;
    for (const auto& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.starts_with("Player1/Root/") || path.starts_with("Player2/Root/"))
            limbs.emplace_back(o["position"][0].get<float>(), o["position"][1].get<float>());
    }
    // Splats on the floor's top face (y = 0), clear of the fighters: the
    // paint shows just below the face, in the masked floor, and not above.
    int splats = 0, below = 0, above = 0;
    for (const auto& o : dump["objects"]) {
        const std::string path = o["path"];
        if (!path.starts_with("Splats/Splat")) continue;
        const float x = o["position"][0].get<float>(), y = o["position"][1].get<float>();
        bool clear = std::abs(y) < 0.02f;
        for (const auto& [lx, ly] : limbs) clear &= std::hypot(lx - x, ly - y) > 1.2f;
        if (!clear) continue;
        ++splats;
        const engine::Color paint = colorOf(componentFields(o, "SpriteRenderer")["color"]);
        for (int px = view.px(x - 0.06f); px <= view.px(x + 0.06f); ++px) {
            for (int d = 2; d <= 4; ++d) {
                below += near(image->at(px, view.py(y) + d), paint);
                above += near(image->at(px, view.py(y) - d), paint);
            }
        }
    }
    ASSERT_GT(splats, 0) << "no splat on the open floor";
    EXPECT_GT(below, splats * 5) << "the paint shows on the floor";
    EXPECT_LE(above * 10, below) << "the paint above the floor is hidden";
}

// The sixth weapon page is the Blades page, the last one, and choosing it
// stores the spawner's sixth weapon.
TEST_F(BladesDuel, TheWeaponSelectorsLastPageChoosesTheBlades) {
    std::string clicks;
    double t = 0.2;
    for (int n = 0; n < 8; ++n) {
        t += 0.3;
        const std::string path = n == 0 ? "MainPanel/WeaponsButton" : "WeaponsPanel/NextButton";
        clicks += R"({"t": )" + std::to_string(t) + R"(, "click": "MenuCanvas/)" + path + "\"}\n";
    }
    std::ofstream(data / "menu.jsonl") << clicks;
    dump = runAndDump("--scene Menu --frames " + std::to_string(int((t + 0.3) * 60.0)) + " --input '" +
                      (data / "menu.jsonl").string() + "'");
    const std::string selector = "MenuCanvas/WeaponsPanel/WeaponSelector/";
    const nlohmann::json page = dumpedObject(dump, selector + "Page6");
    ASSERT_FALSE(page.is_null());
    EXPECT_TRUE(page["activeSelf"].get<bool>());
    EXPECT_TRUE(dumpedObject(dump, selector + "Page7").is_null());
    EXPECT_EQ(componentFields(dumpedObject(dump, selector + "Page6/Gun/Still"), "TemplatePicture")["source"],
              "kit_blades");
    EXPECT_EQ(componentFields(dumpedObject(dump, "MenuCanvas/WeaponsPanel/NextButton"), "Button")["interactable"],
              false);
    EXPECT_EQ(storedRows("select value from prefs where key = 'GunSelect'"), "6\n");
}

}  // namespace
