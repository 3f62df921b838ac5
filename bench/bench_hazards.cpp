// What hazards add to the duel's simulation: a few seconds of the one-player
// duel in "Game" (the bot hunting guns and shooting, every frame of physics,
// game logic and routines), plain and with hazards of every kind working
// beside the arena on a floor of their own: saws turning, lasers casting and
// hurting nothing, spikes bobbing, pools and kill zones waiting, a storm
// striking. Building the world is not timed.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "tests/game/bots/BotWorld.h"

namespace {

constexpr int kFrames = 300;

// Each template once per round of placing; a storm's strikes add their own
// bolts and areas while the run goes.
const std::array<std::string, 11> kKinds = {
    "hazard_saw",       "hazard_flame",      "hazard_lightning_strikes", "hazard_needle",
    "hazard_stakes",    "hazard_laser",      "hazard_laser_turning",     "hazard_kill_zone",
    "hazard_pool_acid", "hazard_pool_water", "hazard_pool_fire"};

// Far below the arena, so no fighter, gun or shot meets them.
constexpr engine::Vec2 kHazardRow{-200.0f, -100.0f};
constexpr float kSpacing = 5.0f;

// The hazards, taken from the kinds in turn, 5 units apart on their floor;
// lasers point down at it, so each casts and draws a beam every frame.
bool placeHazards(bots_test::BotWorld& w, int count) {
    if (count == 0) return true;
    const float width = float(count) * kSpacing + 10.0f;
    w.box("HazardFloor", kHazardRow + engine::Vec2{width * 0.5f - 5.0f, -1.0f}, {width, 2.0f});
    for (int i = 0; i < count; ++i) {
        const std::string& kind = kKinds[size_t(i) % kKinds.size()];
        const bool laser = kind == "hazard_laser";
        const engine::Vec2 at = kHazardRow + engine::Vec2{float(i) * kSpacing, laser ? 6.0f : 0.0f};
        if (!w.clone(kind, at, laser ? -90.0f : 0.0f)) return false;
    }
    return true;
}

// Range 0: hazards beside the arena (0 is the plain duel).
void BM_DuelWithHazards(benchmark::State& state) {
    uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<bots_test::BotWorld>();
        if (!w->openArena("BasicFlat", seed++) || !placeHazards(*w, int(state.range(0)))) {
            state.SkipWithError("the duel or a hazard did not load");
            return;
        }
        w->frames(1);
        state.ResumeTiming();
        w->frames(kFrames);
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["frame_s"] =
        benchmark::Counter(double(state.iterations()) * kFrames,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DuelWithHazards)->Arg(0)->Arg(20)->Arg(220)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
