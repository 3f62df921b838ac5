// The moving scenery in the shipped binary: the Scenery scene's fighter
// starts on the shuttling platform and rides it, seen from the state dump.
#include "tests/app/StickduelRun.h"

using namespace app_test;

namespace {

using SceneryRun = StickduelTest;

float coordinate(const nlohmann::json& dump, const std::string& path, int axis) {
    return dumpedObject(dump, path)["position"][axis];
}

}  // namespace

// Speed 2 from x = -14 to -8 and back: 2 units on at 1 s, 5 at 2.5 s, and
// back at 4 units at 4 s, after its turn; the fighter's body keeps above it.
TEST_F(SceneryRun, AFighterRidesTheShuttlingPlatform) {
    const nlohmann::json start = runAndDump("--scene Scenery --frames 1");
    ASSERT_FALSE(dumpedObject(start, "ShuttlePlatform").is_null());
    const float from = coordinate(start, "ShuttlePlatform", 0);
    EXPECT_NEAR(coordinate(start, "Player1", 0), from, 1e-4f);  // its spawn point is on the platform
    struct Moment {
        int frames;
        float travelled;
    };
    for (const Moment m : {Moment{60, 2.0f}, Moment{150, 5.0f}, Moment{240, 4.0f}}) {
        const int frames = m.frames;
        const nlohmann::json later = runAndDump("--scene Scenery --frames " + std::to_string(frames));
        const float platform = coordinate(later, "ShuttlePlatform", 0);
        EXPECT_NEAR(platform - from, m.travelled, 0.1f) << frames;
        EXPECT_NEAR(coordinate(later, "Player1/Root/Body", 0), platform, 0.6f) << frames;
        const float above = coordinate(later, "Player1/Root/Body", 1) - coordinate(later, "ShuttlePlatform", 1);
        EXPECT_GT(above, 1.0f) << frames;
        EXPECT_LT(above, 2.5f) << frames;
    }
}
