// The bots' costs: one path search over the largest arena (alone on the
// worker, and asked and delivered through the path service), and one
// physics step and one frame of each duel brain in the arena scene (AI's
// probes and two decision passes against aiControl's motor step; the frame
// hooks).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/nav/GridPathSearch.h"
#include "engine/nav/PathGrid.h"
#include "engine/nav/PathService.h"
#include "game/bots/AI.h"
#include "tests/game/bots/BotWorld.h"

namespace {

// The widest arena of the cycle, with the most ledges.
constexpr const char* kLargestArena = "MedievalYard";
// The arena whose stakes and walls the first brain's probes know by name.
constexpr const char* kNamedHazardsArena = "MedievalGate";

// The arena scene with the largest arena and a grid over all of it.
engine::PathGrid* arenaGrid(bots_test::BotWorld& world) {
    world.openArena(kLargestArena);
    world.frames(2);
    engine::GameObject* o = world.runtime.createObject("NavGrid");
    o->transform().setPosition({0.0f, 6.0f});
    auto* grid = o->addComponent<engine::PathGrid>();
    grid->size = {48.0f, 28.0f};
    grid->obstacleLayers.bits = engine::ProjectSettings::current().maskOf({"Default", "Ground", "Wall"});
    grid->Scan();
    return grid;
}

const engine::Vec2 kFrom{-20.0f, 1.0f};
const engine::Vec2 kTo{20.0f, 12.0f};

void BM_PathSearchOverTheLargestArena(benchmark::State& state) {
    bots_test::BotWorld world;
    auto grid = arenaGrid(world)->grid();
    engine::GridPathSearch search;
    std::vector<engine::Vec2> path;
    for (auto _ : state) benchmark::DoNotOptimize(search.find(*grid, kFrom, kTo, path));
    state.counters["cells"] = double(grid->width * grid->height);
    state.counters["waypoints"] = double(path.size());
}
BENCHMARK(BM_PathSearchOverTheLargestArena)->Unit(benchmark::kMicrosecond);

// From the request to the callback at the next frame start.
void BM_PathRequestDelivered(benchmark::State& state) {
    bots_test::BotWorld world;
    auto grid = arenaGrid(world)->grid();
    engine::PathService& service = world.systems->paths();
    int delivered = 0;
    for (auto _ : state) {
        service.request(grid, kFrom, kTo, [&](const engine::NavPath&) { ++delivered; });
        service.waitIdle();
        service.beginFrame();
    }
    state.counters["delivered"] = double(delivered);
}
BENCHMARK(BM_PathRequestDelivered)->Unit(benchmark::kMicrosecond);

// Range 0: the stored "BotBrain" (0 aiControl, 1 AI); range 1: 0 a second
// into a round, 1 once the bot holds a gun (AI then also aims and looks
// for its line of sight). The bot's brain in that state, or null with the
// benchmark skipped.
engine::Component* brainInPlay(benchmark::State& state, bots_test::BotWorld& world) {
    StoredSettings::BotBrain.write(int(state.range(0)));
    if (!world.openArena(kNamedHazardsArena)) {
        state.SkipWithError("no such arena");
        return nullptr;
    }
    world.run(1.0);
    engine::GameObject* bot = world.find("Bot", true);
    const auto* hand = bot ? bot->getComponentInChildren<Interact>() : nullptr;
    if (state.range(1) == 1 && !world.runUntil([&] { return hand && hand->currentInteractable; }, 20.0)) {
        state.SkipWithError("the bot took no gun");
        return nullptr;
    }
    engine::Component* brain = nullptr;
    if (bot && state.range(0) == 1) brain = bot->getComponent<AI>();
    else if (bot) brain = bot->getComponent<aiControl>();
    if (!brain) state.SkipWithError("the bot has no such brain");
    return brain;
}

// The brain's own physics-step hook.
void BM_BrainPhysicsStep(benchmark::State& state) {
    bots_test::BotWorld world;
    engine::Component* brain = brainInPlay(state, world);
    if (!brain) return;
    for (auto _ : state) brain->fixedUpdate();
}
BENCHMARK(BM_BrainPhysicsStep)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

// The brain's frame hook: aiControl casts its rays and decides here, AI
// only refreshes what it knows; with the step hook, what a brain costs.
void BM_BrainFrameUpdate(benchmark::State& state) {
    bots_test::BotWorld world;
    engine::Component* brain = brainInPlay(state, world);
    if (!brain) return;
    for (auto _ : state) brain->update();
}
BENCHMARK(BM_BrainFrameUpdate)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
