// Headless autoplay matches: how much faster than real time a whole
// one-player match plays on one core, and what a hundred rounds look like
// (the split of round wins, round and match lengths).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Time.h"
#include "game/bots/Autoplay.h"
#include "tests/game/bots/BotWorld.h"

namespace {

constexpr double kMatchLimit = 15.0 * 60.0;

// One match from "Game" until a side has won it; the game seconds it
// took. Building and ending the world is not timed.
double playMatch(int levelSelect, uint64_t seed, benchmark::State& state) {
    state.PauseTiming();
    auto world = std::make_unique<bots_test::BotWorld>();
    StoredSettings::LevelSelect.write(levelSelect);
    world->open("Game", seed);
    std::unique_ptr<Autoplay> autoplay = Autoplay::install(world->runtime, 0);
    state.ResumeTiming();
    world->runUntil([&] { return autoplay->finished(); }, kMatchLimit);
    const double seconds = engine::Time::time();
    state.PauseTiming();
    autoplay.reset();
    world.reset();
    state.ResumeTiming();
    return seconds;
}

// Range 0: "LevelSelect" (0 the sequential arena cycle, 1 the basic group).
void BM_AutoplayMatch(benchmark::State& state) {
    uint64_t seed = 1;
    double gameSeconds = 0.0;
    for (auto _ : state) gameSeconds += playMatch(int(state.range(0)), seed++, state);
    state.counters["faster_than_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    state.counters["match_game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoplayMatch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(8);

// A hundred rounds: who wins them, how long they and the matches take.
void BM_HundredRoundsSplit(benchmark::State& state) {
    std::unique_ptr<Autoplay> keep;
    double seconds = 0.0;
    for (auto _ : state) {
        auto world = std::make_unique<bots_test::BotWorld>();
        StoredSettings::LevelSelect.write(int(state.range(0)));
        world->open("Game", 11);
        keep = Autoplay::install(world->runtime, 100);
        world->runUntil([&] { return keep->finished(); }, 100 * kMatchLimit);
        seconds = engine::Time::time();
        const MatchReport& r = keep->results();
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
        keep.reset();
    }
}
BENCHMARK(BM_HundredRoundsSplit)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
