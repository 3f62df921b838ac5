// The "Hazards" scene as a person tries it: what the screen shows where each
// hazard stands, and the death line when the fighter walks into one.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "tests/app/StickduelRun.h"
#include "tests/support/PngImage.h"

using namespace app_test;

namespace {

using HazardsScene = StickduelTest;

// The scene's camera: centred on (0, 4.5), 19.2 units tall in 720 pixels.
constexpr float kPixelsPerUnit = 720.0f / 19.2f;
constexpr engine::Vec2 kCameraCentre{0.0f, 4.5f};

int pixelX(float x) { return int(640.0f + (x - kCameraCentre.x) * kPixelsPerUnit); }
int pixelY(float y) { return int(360.0f - (y - kCameraCentre.y) * kPixelsPerUnit); }

// A content colour as drawn over the sky (the see-through liquids).
engine::Color overSky(uint32_t rgba) {
    const engine::Color c = engine::Color::fromHex(rgba);
    const engine::Color sky = engine::Color::fromHex(0xC9E4F6FF);
    auto mix = [&](float a, float b) { return a * c.a + b * (1.0f - c.a); };
    return {mix(c.r, sky.r), mix(c.g, sky.g), mix(c.b, sky.b), 1.0f};
}

bool sameColor(const engine::Color& a, const engine::Color& b) {
    constexpr float kTolerance = 0.06f;
    return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance &&
           std::abs(a.b - b.b) <= kTolerance;
}

// True when a pixel within one of the point has the colour (thin beams).
bool showsNear(const sdtest::PngImage& img, engine::Vec2 at, const engine::Color& colour) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (sameColor(img.at(pixelX(at.x) + dx, pixelY(at.y) + dy), colour)) return true;
        }
    }
    return false;
}

struct Spot {
    std::string what;
    engine::Vec2 at;
    uint32_t colour;
};

// Taken while the scene's trap still falls toward the water.
TEST_F(HazardsScene, EveryHazardShowsWhereItStands) {
    const fs::path shot = data / "hazards.png";
    Result r = run("--headless --scene Hazards --frames 46 --screenshot '" + shot.string() + "' --at 45 " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    const std::optional<sdtest::PngImage> img = sdtest::readPng(shot);
    ASSERT_TRUE(img.has_value()) << "not a valid PNG";
    ASSERT_EQ(img->width, 1280);
    ASSERT_EQ(img->height, 720);
    const std::vector<Spot> spots = {
        {"kill zone", {-14.7f, -1.5f}, 0x4A148C99},
        {"acid", {-10.5f, -0.45f}, 0x64DD17C8},
        {"water", {-6.3f, -0.45f}, 0x29B6F6B0},
        {"fire", {-2.1f, -0.45f}, 0xFF6D00C8},
        {"fighter's body", {1.5f, 1.5f}, 0xE53935FF},
        {"stake, at any height of its swing", {6.8f, 0.1f}, 0x8D6E63FF},
        {"saw blade, at any turn", {9.0f, 0.5f}, 0xB0BEC5FF},
        {"laser beam down to the floor", {13.8f, 4.0f}, 0xFF1744FF},
        {"laser beam just above the floor", {13.8f, 0.2f}, 0xFF1744FF},
        {"sky", {0.0f, 8.0f}, 0xC9E4F6FF},
        {"ground", {5.0f, -2.0f}, 0x37474FFF},
    };
    for (const Spot& s : spots) {
        const engine::Color seen = img->at(pixelX(s.at.x), pixelY(s.at.y));
        EXPECT_TRUE(showsNear(*img, s.at, overSky(s.colour)))
            << s.what << ": " << seen.r << " " << seen.g << " " << seen.b;
    }
}

struct Walk {
    float direction;
    std::string cause;
};

// Player one walks right onto the needles or left into the fire pool.
TEST_F(HazardsScene, WalkingIntoAHazardKillsWithADeathLineNamingIt) {
    for (const Walk& walk : {Walk{1.0f, "spikes"}, Walk{-1.0f, "fire"}}) {
        SCOPED_TRACE(walk.cause);
        const fs::path input = data / "walk.jsonl";
        std::ofstream(input) << R"({"t": 0.5, "action": "move", "player": 1, "value": [)" << walk.direction
                             << R"(, 0], "phase": "performed"})" << "\n";
        const fs::path events = data / "events.jsonl";
        Result r = run("--headless --scene Hazards --seconds 4 --input '" + input.string() + "' --events '" +
                       events.string() + "' " + dataArg());
        ASSERT_EQ(r.status, 0) << r.out;
        std::vector<nlohmann::json> deaths;
        for (const auto& e : readEvents(events)) {
            if (e["type"] == "death") deaths.push_back(e);
            // A sound the hazard names that does not exist would be one.
            EXPECT_NE(e["type"], "error") << e.dump();
        }
        ASSERT_EQ(deaths.size(), 1u) << "one death, however many limbs touch";
        EXPECT_EQ(deaths[0]["fighter"], "Player1");
        EXPECT_EQ(deaths[0]["cause"], walk.cause);
    }
}

}  // namespace
