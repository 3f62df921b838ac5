// The duel bot's gun points at player one: the shipped binary's state dump
// at a frame where the bot has held its rifle for a while, on rounds where
// its forearm had swung back against the elbow while the hand was empty.
#include <cmath>
#include <ostream>
#include <string>

#include "tests/app/StickduelRun.h"

namespace app_test {
namespace {

// How far the muzzle may point off player one's torso, in degrees: the aim
// point glides and the arm gives under recoil.
constexpr double kAimTolerance = 15.0;

struct AimCase {
    const char* arena;
    int level;
    int seed;
    int frame;
    friend void PrintTo(const AimCase& c, std::ostream* os) { *os << c.arena << " seed " << c.seed; }
};

double angleOf(const nlohmann::json& from, const nlohmann::json& to) {
    return std::atan2(to[1].get<double>() - from[1].get<double>(), to[0].get<double>() - from[0].get<double>()) *
           180.0 / M_PI;
}

double angleBetween(double a, double b) { return std::abs(std::remainder(a - b, 360.0)); }

class BotGunAim : public StickduelTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(BotGunAim, TheMuzzlePointsAtPlayerOne) {
    const AimCase& c = GetParam();
    const nlohmann::json dump = runAndDump("--scene Game --set LevelSelect=0 --set Level=" + std::to_string(c.level) +
                                           " --seed " + std::to_string(c.seed) + " --frames " + std::to_string(c.frame));
    const nlohmann::json arena = dumpedObject(dump, c.arena);
    ASSERT_TRUE(!arena.is_null() && arena["activeSelf"].get<bool>()) << "level " << c.level << " is not " << c.arena;
    std::string gun;
    for (const auto& o : dump["objects"]) {
        const std::string path = o["path"];
        if (path.starts_with("Bot/Root/LowerArmR/HandAnchor/") && path.ends_with("/Muzzle")) gun = path;
    }
    ASSERT_FALSE(gun.empty()) << "the bot holds no gun at frame " << c.frame;
    const nlohmann::json muzzle = dumpedObject(dump, gun);
    const nlohmann::json target = dumpedObject(dump, "Player1/Root/Body");
    const double wanted = angleOf(muzzle["position"], target["position"]);
    EXPECT_LT(angleBetween(muzzle["rotation"].get<double>(), wanted), kAimTolerance)
        << gun << " points at " << muzzle["rotation"] << " degrees, player one lies at " << wanted;
}

INSTANTIATE_TEST_SUITE_P(FoldedArms, BotGunAim,
                         ::testing::Values(AimCase{"BasicFlat", 1, 1, 165}, AimCase{"MovingLane", 9, 3, 185},
                                           AimCase{"ChainBridge", 13, 2, 170}),
                         [](const ::testing::TestParamInfo<AimCase>& info) {
                             return std::string(info.param.arena);
                         });

}  // namespace
}  // namespace app_test
