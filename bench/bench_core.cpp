// Core costs: hook dispatch per call and loading a 500-object scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"

using namespace engine;

namespace {

// Measures the engine's core through one small component whose hooks do a single addition or
// subtraction, so the time is nearly all engine overhead. One benchmark ticks a runtime full of
// these components. The other writes a generated project to the temp folder, then loads its scene
// by name again and again.
struct Ticker : Component {
    float value = 0.0f;
    float speed = 1.0f;
    void update() override { value += speed; }
    void fixedUpdate() override { value -= speed * 0.5f; }
};
// Runs at static initialisation, before any benchmark. The name must match the "type" written by
// writeScene.
const auto reg = registerComponent<Ticker>("BenchTicker").field("value", &Ticker::value).field("speed", &Ticker::speed);

// 1,000 components with frame and physics-step hooks; one frame at 0.02 s
// makes exactly one physics step, so each frame is 2,000 hook calls.
void BM_HookDispatch(benchmark::State& state) {
    Runtime rt;
    for (int i = 0; i < 1000; ++i) rt.createObject("o")->addComponent<Ticker>();
    // An untimed first tick keeps one-time start-up work out of the loop.
    rt.tick(0.02);
    for (auto _ : state) rt.tick(0.02);
    state.SetItemsProcessed(state.iterations() * 2000);
    // Inverting the rate gives seconds per call: 1,000 frames in 20 ms is 2,000,000 calls, so 10
    // ns each.
    state.counters["ns_per_hook"] =
        benchmark::Counter(double(state.iterations()) * 2000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HookDispatch);

std::filesystem::path writeScene() {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "sd-bench-content";
    fs::create_directories(dir / "scenes");
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(dir / "project.json") << R"({"buildList": ["Big"]})";
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < 50; ++i) {
        nlohmann::json group = {{"name", "G" + std::to_string(i)}, {"children", nlohmann::json::array()}};
        // Nine children plus their group make 10 objects, and 50 groups make 500.
        for (int k = 0; k < 9; ++k) {
            nlohmann::json comps = nlohmann::json::array();
            for (int c = 0; c < 3; ++c) comps.push_back({{"type", "BenchTicker"}, {"speed", c + 1.5}, {"value", k}});
            group["children"].push_back({{"name", "O" + std::to_string(k)}, {"position", {k, i}}, {"components", comps}});
        }
        nlohmann::json comps = nlohmann::json::array();
        for (int c = 0; c < 3; ++c) comps.push_back({{"type", "BenchTicker"}});
        group["components"] = comps;
        objects.push_back(group);
    }
    std::ofstream(dir / "scenes" / "Big.json") << nlohmann::json{{"objects", objects}}.dump();
    return dir;
}

// 500 objects with 3 components each, from JSON file to woken objects.
void BM_LoadScene500(benchmark::State& state) {
    Log::setEcho(false);
    Content content(writeScene());
    std::string error;
    content.loadProject(error);
    // Declared after content, so it is destroyed first and its scene source outlives it.
    Runtime rt;
    rt.setSceneSource(&content);
    for (auto _ : state) {
        if (!rt.loadSceneNow("Big")) state.SkipWithError("load failed");
    }
    state.counters["objects"] = double(rt.objectCount());
}
BENCHMARK(BM_LoadScene500)->Unit(benchmark::kMillisecond);

}  // namespace
