// The prize wheel as a player sees it: the prize is told when the wheel has
// stopped, and the sector under the pointer is the prize that is paid.
#include <cmath>
#include <regex>
#include <string>

#include "tests/app/StickduelRun.h"

using namespace app_test;

namespace {

using PrizeWheel = StickduelTest;

const std::string kWheel = "奖励界面/抽奖/主抽奖/wheelVideo";
const std::string kPrize = "奖励界面/抽奖/领取/Text金币";

}  // namespace

TEST_F(PrizeWheel, ThePrizeShowsWhenTheWheelStopsOnIt) {
    const fs::path input = data / "spin.jsonl";
    std::ofstream(input) << "{\"t\": 0.5, \"click\": \"奖励界面/抽奖/主抽奖/领取\"}\n";
    const fs::path events = data / "events.jsonl";
    const std::string args = "--scene Home --seed 3 --set Language=en --input '" + input.string() + "' --events '" +
                             events.string() + "'";

    const nlohmann::json spinning = runAndDump(args + " --frames 120");
    EXPECT_FALSE(dumpedObject(spinning, kPrize)["activeInHierarchy"].get<bool>()) << "the prize shows while spinning";

    // The spin lasts at least 8 s, and the claim dialog comes 2 s after the stop.
    const nlohmann::json stopped = runAndDump(args + " --frames 900");
    EXPECT_TRUE(dumpedObject(stopped, kPrize)["activeInHierarchy"].get<bool>());
    int target = -1;
    std::string coins;
    const std::regex targetLine("([0-9]+)抽奖金币，目标值([0-9]+)");
    for (const auto& e : readEvents(events)) {
        std::smatch m;
        const std::string text = e.value("text", "");
        if (e["type"] == "log" && std::regex_match(text, m, targetLine)) {
            coins = m[1];
            target = std::stoi(m[2]) / 45;
        }
    }
    ASSERT_GE(target, 0);
    // A sector is drawn clockwise from its rotation: the pointer at the top
    // is over it while its world rotation is 0 to 45 degrees.
    int under = -1;
    for (int sector = 0; sector < 8; ++sector) {
        const nlohmann::json o = dumpedObject(stopped, kWheel + "/Sector" + std::to_string(sector));
        ASSERT_FALSE(o.is_null());
        const float angle = std::fmod(std::fmod(o["rotation"].get<float>(), 360.0f) + 360.0f, 360.0f);
        if (angle >= 0.0f && angle <= 45.0f) under = sector;
    }
    EXPECT_EQ(under, target);
    const nlohmann::json prize = dumpedObject(stopped, kPrize);
    for (const auto& c : prize["components"]) {
        if (c["type"] == "Text") {
            EXPECT_EQ(c["fields"]["text"], coins + " coins") << "the prize in the player's language";
        }
    }
}
