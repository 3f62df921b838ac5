// Headless autoplay as the binary plays it (from the menu, the autopilot
// pressing the buttons): how much faster than real time it runs on one
// core, what each frame of twenty rounds costs (median, worst and their
// ratio; heap allocations per frame), and what a hundred rounds look like
// (the split of round wins, round and match lengths).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCount.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/bots/Autoplay.h"
#include "game/common/DuelScenes.h"
#include "tests/game/bots/BotWorld.h"

namespace {

constexpr double kRoundLimit = 15.0 * 60.0;

// The world at the duel's menu with the autoplay installed, as the binary
// starts it; rounds <= 0 plays one won match.
struct AutoplayRun {
    std::unique_ptr<bots_test::BotWorld> world = std::make_unique<bots_test::BotWorld>();
    std::unique_ptr<Autoplay> autoplay;

    AutoplayRun(int levelSelect, uint64_t seed, int rounds) {
        StoredSettings::LevelSelect.write(levelSelect);
        if (world->open(std::string(DuelScenes::Menu), seed)) autoplay = Autoplay::install(world->runtime, rounds);
    }
    ~AutoplayRun() {
        autoplay.reset();
        world.reset();
    }
    bool started() const { return autoplay != nullptr; }
    bool done() const { return autoplay->finished(); }
    long frameLimit(int rounds) const { return std::lround(kRoundLimit * std::max(rounds, 1) / bots_test::kFrame); }
};

// Range 0: "LevelSelect" (0 the sequential arena cycle, 1 the basic group).
// One won match per iteration; building and ending the world is not timed.
void BM_AutoplayMatch(benchmark::State& state) {
    uint64_t seed = 1;
    double gameSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<AutoplayRun>(int(state.range(0)), seed++, 0);
        if (!run->started()) {
            state.SkipWithError("the menu did not load");
            return;
        }
        state.ResumeTiming();
        run->world->runUntil([&] { return run->done(); }, kRoundLimit * 5);
        gameSeconds += engine::Time::time();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["faster_than_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["match_game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoplayMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(4);

// Whether the next tick builds a slice of a scene prepared beside the
// running one or does its ahead work (load work spread over played frames).
bool preparing(const engine::Runtime& runtime) { return runtime.preparingScene(); }

// Twenty rounds frame by frame: each frame's time and heap allocations.
// Round starts load the arena scene: those frames are also counted apart
// (the first load of a scene compiles it; reloads build from that), and so
// are the played frame after each load, where the loaded objects start,
// and the frames that build a slice of the next round's scene beforehand.
void BM_TwentyRoundFrames(benchmark::State& state) {
    constexpr int kRounds = 20;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        AutoplayRun run(0, 11, kRounds);
        if (!run.started()) {
            state.SkipWithError("the menu did not load");
            return;
        }
        const size_t limit = size_t(run.frameLimit(kRounds));
        // Besides loads: the frame after a load (its first starts and pair
        // search) and the frames that build a prepared scene.
        std::vector<double> frameSeconds, playedSeconds, reloadSeconds;
        double worstAfterLoad = 0.0, worstPreparing = 0.0;
        frameSeconds.reserve(limit);
        playedSeconds.reserve(limit);
        uint64_t playedAllocations = 0, loadAllocations = 0, startAllocations = 0, preparingAllocations = 0;
        size_t preparingFrames = 0;
        bool justLoaded = false;
        std::vector<std::string> loaded{run.world->runtime.sceneName()};
        for (size_t n = limit; n > 0 && !run.done(); --n) {
            const uint64_t loadsBefore = run.world->runtime.sceneLoads();
            const bool preparingBefore = preparing(run.world->runtime);
            const uint64_t allocationsBefore = bench::allocationCount();
            const auto start = Clock::now();
            run.world->runtime.tick(bots_test::kFrame);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            const uint64_t allocations = bench::allocationCount() - allocationsBefore;
            frameSeconds.push_back(seconds);
            if (run.world->runtime.sceneLoads() == loadsBefore) {
                if (justLoaded) worstAfterLoad = std::max(worstAfterLoad, seconds);
                if (preparingBefore) worstPreparing = std::max(worstPreparing, seconds);
                playedSeconds.push_back(seconds);
                if (!justLoaded && (preparingBefore || preparing(run.world->runtime))) {
                    ++preparingFrames;
                    preparingAllocations += allocations;
                    continue;
                }
                playedAllocations += allocations;
                if (justLoaded) startAllocations += allocations;
                justLoaded = false;
                continue;
            }
            loadAllocations += allocations;
            justLoaded = true;
            const std::string& scene = run.world->runtime.sceneName();
            if (std::find(loaded.begin(), loaded.end(), scene) != loaded.end()) {
                reloadSeconds.push_back(seconds);
            } else {
                loaded.push_back(scene);
            }
        }
        const double frames = double(frameSeconds.size());
        const double gameSeconds = engine::Time::time();
        double spent = 0.0;
        for (double s : frameSeconds) spent += s;
        std::sort(frameSeconds.begin(), frameSeconds.end());
        std::sort(playedSeconds.begin(), playedSeconds.end());
        const double median = frameSeconds[frameSeconds.size() / 2];
        const double worst = frameSeconds.back();
        const double worstReload = reloadSeconds.empty() ? 0.0 : *std::max_element(reloadSeconds.begin(), reloadSeconds.end());
        const double loads = frames - double(playedSeconds.size());
        state.counters["rounds"] = double(run.autoplay->results().rounds().size());
        state.counters["frames"] = frames;
        state.counters["frame_median_us"] = median * 1e6;
        state.counters["frame_p99_us"] = frameSeconds[size_t(frames * 0.99)] * 1e6;
        state.counters["frame_worst_us"] = worst * 1e6;
        state.counters["worst_over_median"] = worst / median;
        state.counters["worst_played_over_median"] = playedSeconds.back() / median;
        state.counters["worst_reload_over_median"] = worstReload / median;
        state.counters["worst_after_load_over_median"] = worstAfterLoad / median;
        state.counters["worst_preparing_over_median"] = worstPreparing / median;
        state.counters["allocs_per_frame"] = double(playedAllocations + loadAllocations + preparingAllocations) / frames;
        state.counters["allocs_per_played_frame"] = double(playedAllocations) / double(playedSeconds.size() - preparingFrames);
        state.counters["allocs_per_preparing_frame"] = preparingFrames > 0 ? double(preparingAllocations) / double(preparingFrames) : 0.0;
        state.counters["preparing_frames"] = double(preparingFrames);
        state.counters["allocs_per_load"] = loads > 0 ? double(loadAllocations) / loads : 0.0;
        state.counters["allocs_per_start_frame"] = loads > 0 ? double(startAllocations) / loads : 0.0;
        state.counters["faster_than_real_time"] = gameSeconds / spent;
    }
}
BENCHMARK(BM_TwentyRoundFrames)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// A hundred rounds: who wins them, how long they and the matches take.
void BM_HundredRoundsSplit(benchmark::State& state) {
    constexpr int kRounds = 100;
    for (auto _ : state) {
        AutoplayRun run(int(state.range(0)), 11, kRounds);
        if (!run.started()) {
            state.SkipWithError("the menu did not load");
            return;
        }
        run.world->runUntil([&] { return run.done(); }, kRounds * kRoundLimit);
        const double seconds = engine::Time::time();
        const MatchReport& r = run.autoplay->results();
        double roundSeconds = 0.0;
        for (const auto& round : r.rounds()) roundSeconds += round.seconds;
        int won = 0;
        for (const auto& m : r.matches()) won += m.winner >= 0;
        const double rounds = double(r.rounds().size());
        state.counters["rounds"] = rounds;
        state.counters["player1_share"] = rounds > 0 ? r.roundsWon(0) / rounds : 0.0;
        state.counters["bot_share"] = rounds > 0 ? r.roundsWon(1) / rounds : 0.0;
        state.counters["round_game_s"] = rounds > 0 ? roundSeconds / rounds : 0.0;
        state.counters["matches_won"] = won;
        state.counters["matches_given_up"] = double(r.matches().size()) - won;
        state.counters["game_s"] = seconds;
        state.counters["faster_than_real_time"] = benchmark::Counter(seconds, benchmark::Counter::kIsRate);
    }
}
BENCHMARK(BM_HundredRoundsSplit)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
