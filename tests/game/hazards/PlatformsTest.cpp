// Platforms that bob and shuttle, and fighters riding them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "game/hazards/MovingPlatform.h"
#include "game/hazards/PlatformUpDown.h"
#include "game/hazards/SceneryMotion.h"
#include "tests/game/hazards/SceneryWorld.h"

using namespace scenery_test;

namespace {

constexpr engine::Vec2 kShuttleStart{0.0f, 3.0f};

// A shuttle from kShuttleStart to 4 units right at 2 units a second.
engine::GameObject* shuttle(SceneryWorld& w) {
    engine::GameObject* p = w.clone("scenery_platform_shuttle", kShuttleStart);
    auto* platform = p->getComponent<Flopkins::MovingPlatform>();
    // A world point, not an offset: from (0, 3) to (4, 3) is 4 units, which takes 2 s at this
    // speed. Both values are set before the first frame runs.
    platform->targetPosition = {4.0f, 3.0f, 0.0f};
    platform->speed = 2.0f;
    return p;
}

}  // namespace

TEST(Shuttle, CoversFourUnitsInTwoSecondsAndTurnsBackOnTheNextFrame) {
    SceneryWorld w;
    engine::GameObject* p = shuttle(w);
    auto at = [&] { return SceneryMotion::positionOf(*p); };
    // Arrived: within the platform's own tolerance (squared distance 1e-10).
    long frames = 0;
    // The limit of 600 frames, 10 s, makes a platform that never arrives fail the time check below
    // instead of hanging the test.
    while (4.0f - at().x > 1e-5f && frames < 600) {
        w.frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * kFrame, 2.0, 1.5 * kFrame);
    EXPECT_FLOAT_EQ(at().y, 3.0f);
    const float arrived = at().x;
    w.frames(1);
    // One frame at 2 units a second covers about 0.033, so passing 0.03 means the platform turned
    // at full speed without resting at the end.
    EXPECT_LT(at().x, arrived - 0.03f);
    // The body follows the moves over the physics steps, back as far as it went.
    w.run(0.5);
    // Half a second back covers 1 unit, from 4 to 3; the 1.5 s after it cover the other 3, back to
    // the start.
    EXPECT_NEAR(p->transform().position().x, 3.0f, 0.1f);
    w.run(1.5);
    EXPECT_NEAR(p->transform().position().x, 0.0f, 0.1f);
}

TEST(Shuttle, CarriesAFighterBothWaysWithoutThrowingItAtTheTurns) {
    SceneryWorld w;
    engine::GameObject* p = shuttle(w);
    engine::GameObject* f = w.fighter("Rider", {kShuttleStart.x, topOf(*p)});
    // Lets the rider settle before the measuring starts, so the landing does not count as lift.
    w.run(0.5);
    float worstLag = 0.0f, worstLift = 0.0f;
    for (int frame = 0; frame < 6 * 60; ++frame) {  // out, back, out: two turns
        w.frames(1);
        worstLag = std::max(worstLag, std::fabs(bodyOf(*f).x - p->transform().position().x));
        // Lift is signed and starts at 0, so feet below the top do not count here.
        worstLift = std::max(worstLift, feetOf(*f) - topOf(*p));
    }
    EXPECT_LT(worstLag, 0.6f);
    EXPECT_LT(worstLift, 0.15f);
}

// Both corners of the draw: the highest, fastest bob slows at its top
// faster than the fighter falls, so the fighter floats a little there.
struct Bob {
    float amplitude;
    float frequency;
};

class BobbingRide : public ::testing::TestWithParam<Bob> {};

TEST_P(BobbingRide, AFighterOnItForTenSecondsStaysOnIt) {
    SceneryWorld w;
    w.run(1.0);  // past the controller's first jump delay
    engine::GameObject* p = w.clone("scenery_platform_bob", {0.0f, 6.0f});
    engine::GameObject* f = w.fighter("Rider", {0.0f, topOf(*p)});
    w.frames(1);
    auto* bob = p->getComponent<PlatformUpDown>();
    // Set after the first frame because the platform draws its own values when it starts, which
    // would replace earlier ones.
    SceneryWorld::setField(*bob, "amplitude", GetParam().amplitude);
    SceneryWorld::setField(*bob, "frequency", GetParam().frequency);
    float lowest = 1e9f, highest = -1e9f, worstLift = 0.0f, worstSink = 0.0f, worstDrift = 0.0f;
    for (int frame = 0; frame < 10 * 60; ++frame) {
        w.frames(1);
        const float top = topOf(*p);
        lowest = std::min(lowest, top);
        highest = std::max(highest, top);
        // Lift and sink are kept apart because their limits differ: floating up to 1 unit at the
        // top is accepted, sinking into the platform by more than 0.1 is not.
        worstLift = std::max(worstLift, feetOf(*f) - top);
        worstSink = std::max(worstSink, top - feetOf(*f));
        worstDrift = std::max(worstDrift, std::fabs(bodyOf(*f).x));
    }
    // The top swings one amplitude to either side, so 3 gives a travel of 6 units and 4.5 gives 9.
    // This also proves that the values set above took effect.
    EXPECT_NEAR(highest - lowest, 2.0f * GetParam().amplitude, 0.2f);
    EXPECT_LT(worstLift, 1.0f);
    EXPECT_LT(worstSink, 0.1f);
    EXPECT_LT(worstDrift, 1.0f);
    EXPECT_NEAR(feetOf(*f), topOf(*p), 0.3f);
}

// The lowest and highest pairs of the ranges that the next test checks, 3 to 4.5 and 0.4 to 0.8.
INSTANTIATE_TEST_SUITE_P(Draws, BobbingRide, ::testing::Values(Bob{3.0f, 0.4f}, Bob{4.5f, 0.8f}));

TEST(Bobbing, DrawsItsHeightAndRateWhenItStartsAndStandsStillWhenSwitchedOff) {
    // Several seeds, since a single draw could fall inside the ranges by chance.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        SceneryWorld w(seed);
        engine::GameObject* on = w.clone("scenery_platform_bob", {0.0f, 6.0f});
        engine::GameObject* off = w.clone("scenery_platform_bob", {8.0f, 6.0f});
        // Switched off before its first frame, so it must not move even once; the position is
        // compared exactly below.
        off->getComponent<PlatformUpDown>()->isupanddown = false;
        w.frames(1);
        // The drawn value is read by field name through the type description, which writes it out
        // as JSON.
        const nlohmann::json fields = on->getComponent<PlatformUpDown>()->type()->field("amplitude")->write(
            *on->getComponent<PlatformUpDown>());
        const float amplitude = fields.get<float>();
        EXPECT_GE(amplitude, 3.0f);
        EXPECT_LE(amplitude, 4.5f);
        const float frequency = on->getComponent<PlatformUpDown>()->type()->field("frequency")->write(
            *on->getComponent<PlatformUpDown>()).get<float>();
        EXPECT_GE(frequency, 0.4f);
        EXPECT_LE(frequency, 0.8f);
        w.run(1.0);
        EXPECT_EQ(off->transform().position(), (engine::Vec2{8.0f, 6.0f})) << seed;
        // Only a difference is asked for, as the height after a second depends on the draw.
        EXPECT_NE(on->transform().position().y, 6.0f) << seed;
    }
}
