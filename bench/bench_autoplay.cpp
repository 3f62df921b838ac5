// The autoplay as the binary plays it (from the menu, the autopilot
// pressing the buttons): how much faster than real time it runs headless
// on one core, what each frame of twenty rounds costs, headless and drawn
// (median, worst and their ratio; heap allocations per frame), and what a
// hundred rounds look like (the split of round wins, round and match
// lengths).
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
    std::unique_ptr<bots_test::BotWorld> world;
    std::unique_ptr<Autoplay> autoplay;

    // Drawn: with the headless 1280x720 picture a window would show.
    AutoplayRun(int levelSelect, uint64_t seed, int rounds, bool drawn = false)
        : world(std::make_unique<bots_test::BotWorld>(
              game_test::GameWorldOptions{.render = drawn, .renderWidth = 1280, .renderHeight = 720})) {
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

// What a frame of the twenty rounds did, for the counters kept apart.
enum class FrameKind {
    Played,
    Load,        // loads a scene (not drawn)
    AfterLoad,   // the played frame after a load: the loaded objects start
    Preparing,   // builds a slice of the next round's scene beforehand
};

struct FrameRecord {
    double seconds = 0.0;
    uint64_t allocations = 0;
    FrameKind kind = FrameKind::Played;
    bool reload = false;  // a load of a scene loaded before (the first compiles it)
};

// Twenty rounds frame by frame, from the menu; empty when the menu did not load.
std::vector<FrameRecord> playTwentyRounds(bool drawn, double& gameSeconds, size_t& rounds) {
    constexpr int kRounds = 20;
    using Clock = std::chrono::steady_clock;
    AutoplayRun run(0, 11, kRounds, drawn);
    std::vector<FrameRecord> frames;
    if (!run.started()) return frames;
    const size_t limit = size_t(run.frameLimit(kRounds));
    frames.reserve(limit);
    engine::Runtime& runtime = run.world->runtime;
    std::vector<std::string> loaded{runtime.sceneName()};
    bool justLoaded = false;
    for (size_t n = limit; n > 0 && !run.done(); --n) {
        const uint64_t loadsBefore = runtime.sceneLoads();
        const bool preparingBefore = runtime.preparingScene();
        const uint64_t allocationsBefore = bench::allocationCount();
        const auto start = Clock::now();
        runtime.tick(bots_test::kFrame);
        FrameRecord frame;
        frame.seconds = std::chrono::duration<double>(Clock::now() - start).count();
        frame.allocations = bench::allocationCount() - allocationsBefore;
        if (runtime.sceneLoads() != loadsBefore) {
            frame.kind = FrameKind::Load;
            const std::string& scene = runtime.sceneName();
            frame.reload = std::find(loaded.begin(), loaded.end(), scene) != loaded.end();
            if (!frame.reload) loaded.push_back(scene);
            justLoaded = true;
        } else if (justLoaded) {
            frame.kind = FrameKind::AfterLoad;
            justLoaded = false;
        } else if (preparingBefore || runtime.preparingScene()) {
            frame.kind = FrameKind::Preparing;
        }
        frames.push_back(frame);
    }
    gameSeconds = engine::Time::time();
    rounds = run.autoplay->results().rounds().size();
    return frames;
}

// Range 0: drawn (1: the 1280x720 picture a player watches) or headless (0).
// The rounds are played three times, frame for frame the same, and each
// frame keeps its shortest time: its own cost, without the interruptions
// of other programs. The first frame is start-up (the menu's glyphs and
// the vignette map are made for it) and is also counted apart.
void BM_TwentyRoundFrames(benchmark::State& state) {
    constexpr int kPlays = 3;
    const bool drawn = state.range(0) != 0;
    state.SetLabel(drawn ? "drawn 1280x720" : "headless");
    for (auto _ : state) {
        std::vector<FrameRecord> frames;
        double gameSeconds = 0.0, spent = 0.0;
        size_t rounds = 0;
        for (int play = 0; play < kPlays; ++play) {
            std::vector<FrameRecord> again = playTwentyRounds(drawn, gameSeconds, rounds);
            if (again.empty()) {
                state.SkipWithError("the menu did not load");
                return;
            }
            for (const FrameRecord& f : again) spent += f.seconds;
            if (frames.empty()) {
                frames = std::move(again);
                continue;
            }
            if (again.size() != frames.size()) {
                state.SkipWithError("the plays differ: the autoplay is not deterministic");
                return;
            }
            for (size_t i = 0; i < frames.size(); ++i) frames[i].seconds = std::min(frames[i].seconds, again[i].seconds);
        }
        std::vector<double> all, played;
        double worstReload = 0.0, worstAfterLoad = 0.0, worstPreparing = 0.0, worstAfterFirst = 0.0;
        uint64_t playedAllocations = 0, loadAllocations = 0, startAllocations = 0, preparingAllocations = 0;
        size_t loads = 0, preparingFrames = 0, playedFrames = 0;
        for (size_t i = 0; i < frames.size(); ++i) {
            const FrameRecord& f = frames[i];
            all.push_back(f.seconds);
            if (i > 0) worstAfterFirst = std::max(worstAfterFirst, f.seconds);
            switch (f.kind) {
                case FrameKind::Load:
                    ++loads;
                    loadAllocations += f.allocations;
                    if (f.reload) worstReload = std::max(worstReload, f.seconds);
                    continue;
                case FrameKind::AfterLoad:
                    worstAfterLoad = std::max(worstAfterLoad, f.seconds);
                    startAllocations += f.allocations;
                    playedAllocations += f.allocations;
                    ++playedFrames;
                    break;
                case FrameKind::Preparing:
                    worstPreparing = std::max(worstPreparing, f.seconds);
                    preparingAllocations += f.allocations;
                    ++preparingFrames;
                    break;
                case FrameKind::Played:
                    playedAllocations += f.allocations;
                    ++playedFrames;
                    break;
            }
            played.push_back(f.seconds);
        }
        std::sort(all.begin(), all.end());
        std::sort(played.begin(), played.end());
        const double count = double(all.size());
        const double median = all[all.size() / 2];
        const double worst = all.back();
        state.counters["rounds"] = double(rounds);
        state.counters["frames"] = count;
        state.counters["frame_median_us"] = median * 1e6;
        state.counters["frame_p99_us"] = all[size_t(count * 0.99)] * 1e6;
        state.counters["frame_worst_us"] = worst * 1e6;
        state.counters["worst_over_median"] = worst / median;
        state.counters["first_frame_over_median"] = frames.front().seconds / median;
        state.counters["worst_after_first_over_median"] = worstAfterFirst / median;
        state.counters["worst_played_over_median"] = played.back() / median;
        state.counters["worst_reload_over_median"] = worstReload / median;
        state.counters["worst_after_load_over_median"] = worstAfterLoad / median;
        state.counters["worst_preparing_over_median"] = worstPreparing / median;
        state.counters["allocs_per_frame"] =
            double(playedAllocations + loadAllocations + preparingAllocations) / count;
        state.counters["allocs_per_played_frame"] = double(playedAllocations) / double(playedFrames);
        state.counters["allocs_per_preparing_frame"] =
            preparingFrames > 0 ? double(preparingAllocations) / double(preparingFrames) : 0.0;
        state.counters["preparing_frames"] = double(preparingFrames);
        state.counters["allocs_per_load"] = loads > 0 ? double(loadAllocations) / double(loads) : 0.0;
        state.counters["allocs_per_start_frame"] = loads > 0 ? double(startAllocations) / double(loads) : 0.0;
        state.counters["faster_than_real_time"] = gameSeconds * kPlays / spent;
    }
}
BENCHMARK(BM_TwentyRoundFrames)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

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
