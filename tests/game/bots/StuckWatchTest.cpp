// The duel bot's stuck watch: it never steers a bot that gets closer to its
// target or hurts its opponent, and it takes over, for a short while, a bot
// that does neither.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/bots/StuckWatch.h"

namespace {

constexpr float kWatchFrame = 1.0f / 60.0f;
int kTarget = 0;
int kOtherTarget = 0;

// The bot at time t.
using Scene = std::function<StuckWatch::Sample(float t)>;

// Every frame's steer over that many seconds.
std::vector<StuckWatch::Steer> watch(const Scene& scene, float seconds) {
    StuckWatch watchdog;
    std::vector<StuckWatch::Steer> steers;
    for (float t = 0.0f; t < seconds; t += kWatchFrame) steers.push_back(watchdog.update(scene(t)));
    return steers;
}

StuckWatch::Sample stuckAt(float t, bool grounded, engine::Vec2 target = {-6.0f, 1.8f}) {
    StuckWatch::Sample s;
    s.time = t;
    s.body = {2.0f, 5.0f};
    s.target = target;
    s.targetId = &kTarget;
    s.walking = -1.0f;
    s.grounded = grounded;
    return s;
}

}  // namespace

TEST(StuckWatch, NeverSteersABotThatMakesProgress) {
    struct Case {
        const char* name;
        Scene scene;
    };
    const Case cases[] = {
        {"walking to its weapon",
         [](float t) {
             StuckWatch::Sample s = stuckAt(t, true);
             s.body.x = 8.0f - 2.5f * t;
             return s;
         }},
        {"standing in its band, hurting the opponent",
         [](float t) {
             StuckWatch::Sample s = stuckAt(t, true);
             s.armed = true;
             s.opponentHealth = 100.0f - 8.0f * float(int(t));
             return s;
         }},
        {"standing, given a new target before its patience ends",
         [](float t) {
             StuckWatch::Sample s = stuckAt(t, true);
             if (int(t / (StuckWatch::kPatience * 0.75f)) % 2) s.targetId = &kOtherTarget;
             return s;
         }},
        {"held still in the air, given a new target before its patience ends",
         [](float t) {
             StuckWatch::Sample s = stuckAt(t, false);
             if (int(t / (StuckWatch::kHangPatience * 0.75f)) % 2) s.targetId = &kOtherTarget;
             return s;
         }},

    };
    for (const Case& c : cases) {
        for (const StuckWatch::Steer& steer : watch(c.scene, 5.0f))
            ASSERT_EQ(steer.move, StuckWatch::Move::None) << c.name;
    }
}

TEST(StuckWatch, TakesOverAStuckBotForAWhileAndHandsBack) {
    struct Case {
        const char* name;
        bool grounded;
        engine::Vec2 target;
        StuckWatch::Move first;
        float walk;  // away from the ledge it presses into, or toward the target
        bool jump;
        float patience;  // held still in the air it hangs by a limb: a shorter wait
    };
    const Case cases[] = {
        {"hanging on a ledge over its target", false, {-6.0f, 1.8f}, StuckWatch::Move::StepBack, 1.0f, false,
         StuckWatch::kHangPatience},
        {"hanging at the lip its target lies on", false, {0.0f, 5.5f}, StuckWatch::Move::Climb, -1.0f, false,
         StuckWatch::kHangPatience},
        {"standing against a wall", true, {-6.0f, 1.8f}, StuckWatch::Move::JumpToward, -1.0f, true,
         StuckWatch::kPatience},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto steers = watch([&](float t) { return stuckAt(t, c.grounded, c.target); }, 6.0f);
        std::vector<size_t> starts;
        for (size_t i = 0; i < steers.size(); ++i) {
            if (steers[i].started) starts.push_back(i);
        }
        ASSERT_GE(starts.size(), 2u);
        const StuckWatch::Steer& first = steers[starts[0]];
        EXPECT_NEAR(float(starts[0]) * kWatchFrame, c.patience, 2 * kWatchFrame);
        EXPECT_EQ(first.move, c.first);
        EXPECT_EQ(first.walk, c.walk);
        EXPECT_EQ(first.jump, c.jump);
        // It steers the whole move, then the brain has it back for a full patience.
        size_t end = starts[0];
        while (end < steers.size() && steers[end].move != StuckWatch::Move::None) ++end;
        EXPECT_NEAR(float(end - starts[0]) * kWatchFrame, StuckWatch::kRecoveryTime, 2 * kWatchFrame);
        EXPECT_NEAR(float(starts[1] - end) * kWatchFrame, c.patience, 2 * kWatchFrame);
        for (size_t i = starts[0] + 1; i < end; ++i) EXPECT_FALSE(steers[i].jump) << "one jump request per move";
    }
}
