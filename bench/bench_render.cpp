// One headless 1280x720 frame of a duel-like scene: sky, 40 arena shapes,
// two stick figures of 12 capsules and circles, 20 particles and 10 labels
// (goal under 4 ms median on one core), with the post-processing volume of
// the high graphics setting on and off. Counters: glyphs rasterised per
// frame (0: unchanged labels cost no rasterising) and heap allocations per
// frame once warm (0: the draw path reuses its buffers).
// The real-scene case draws the duel of "Game" in one arena as it stands
// after two seconds of play (goal under 1.5 ms median for BasicFlat), one
// case per arena.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCount.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/bots/BotWorld.h"

namespace {

using namespace engine;

SpriteRenderer* addSprite(Runtime& rt, GameObject* parent, ShapeKind kind, Vec2 at, float degrees, Vec2 size,
                          Color color, int order) {
    GameObject* go = rt.createObject("Sprite", parent);
    go->transform().setLocalPosition(at);
    go->transform().setLocalRotation(degrees);
    auto* s = go->addComponent<SpriteRenderer>();
    s->shape.kind = kind;
    s->size = size;
    s->color = color;
    s->sortingOrder = order;
    return s;
}

void addFighter(Runtime& rt, Vec2 at, float facing, Color color) {
    GameObject* root = rt.createObject("Fighter");
    root->transform().setLocalPosition(at);
    root->transform().setLocalScale({facing, 1.0f});
    struct Part {
        ShapeKind kind;
        Vec2 at;
        float degrees;
        Vec2 size;
    };
    const Part parts[12] = {
        {ShapeKind::Circle, {0.0f, 1.55f}, 0, {0.55f, 0.55f}},     {ShapeKind::Capsule, {0.0f, 0.75f}, 0, {0.22f, 1.0f}},
        {ShapeKind::Capsule, {0.25f, 0.95f}, -60, {0.14f, 0.55f}}, {ShapeKind::Capsule, {0.55f, 0.85f}, -100, {0.13f, 0.5f}},
        {ShapeKind::Capsule, {-0.2f, 0.9f}, 50, {0.14f, 0.55f}},   {ShapeKind::Capsule, {-0.4f, 0.6f}, 20, {0.13f, 0.5f}},
        {ShapeKind::Capsule, {0.12f, 0.0f}, 15, {0.16f, 0.6f}},    {ShapeKind::Capsule, {0.2f, -0.55f}, -5, {0.15f, 0.55f}},
        {ShapeKind::Capsule, {-0.12f, 0.0f}, -20, {0.16f, 0.6f}},  {ShapeKind::Capsule, {-0.25f, -0.55f}, 5, {0.15f, 0.55f}},
        {ShapeKind::Circle, {0.8f, 0.8f}, 0, {0.16f, 0.16f}},      {ShapeKind::Circle, {-0.55f, 0.35f}, 0, {0.16f, 0.16f}},
    };
    for (const Part& p : parts) addSprite(rt, root, p.kind, p.at, p.degrees, p.size, color, 10);
}

struct DuelScene {
    Runtime runtime;
    std::unique_ptr<RenderSystem> render = RenderSystem::createHeadless(1280, 720);
    GameObject* volume = nullptr;

    DuelScene() {
        Random::seed(7);
        render->loadFonts((std::filesystem::path(__FILE__).parent_path() / "../content").lexically_normal().string());
        runtime.addSystem(render.get());
        auto* camera = runtime.createObject("Main Camera")->addComponent<Camera>();
        camera->orthographicSize = 7.0f;
        camera->backgroundColor = Color::fromHex(0x9ad3f0ff);
        // Sky: bands and clouds.
        addSprite(runtime, nullptr, ShapeKind::Rectangle, {0, 4}, 0, {30, 6}, Color::fromHex(0x7cc4ecff), -20);
        addSprite(runtime, nullptr, ShapeKind::Rectangle, {0, -2}, 0, {30, 6}, Color::fromHex(0xbfe6f7ff), -20);
        for (int i = 0; i < 4; ++i) {
            auto* cloud = addSprite(runtime, nullptr, ShapeKind::Blob, {-9.0f + 6.0f * float(i), 5.0f - float(i % 2)}, 0,
                                    {3.0f, 1.4f}, Color{1, 1, 1, 0.85f}, -10);
            cloud->shape.seed = i;
        }
        // Arena: ground, platforms, crates, posts and ramps.
        addSprite(runtime, nullptr, ShapeKind::Rectangle, {0, -6}, 0, {26, 2.2f}, Color::fromHex(0x4b3b2fff), 0);
        for (int i = 0; i < 39; ++i) {
            const float x = Random::range(-11.0f, 11.0f), y = Random::range(-4.5f, 3.5f);
            const ShapeKind kinds[4] = {ShapeKind::Rectangle, ShapeKind::RoundedRectangle, ShapeKind::Polygon,
                                        ShapeKind::Capsule};
            auto* s = addSprite(runtime, nullptr, kinds[i % 4], {x, y}, Random::range(-30.0f, 30.0f),
                                {Random::range(0.6f, 3.5f), Random::range(0.3f, 1.2f)},
                                Color{Random::range(0.2f, 0.6f), Random::range(0.2f, 0.5f), Random::range(0.2f, 0.4f), 1}, 1);
            s->shape.points = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.3f, 0.5f}, {-0.4f, 0.3f}};
        }
        addFighter(runtime, {-4, -3.6f}, 1.0f, Color::fromHex(0xe83a3aff));
        addFighter(runtime, {4, -3.6f}, -1.0f, Color::fromHex(0x3a6ae8ff));
        // Particles: one burst of 20 that lives through the benchmark.
        GameObject* fx = runtime.createObject("Splash");
        fx->transform().setLocalPosition({0, 0});
        auto* particles = fx->addComponent<ParticleSystem>();
        particles->burstCount = 20;
        particles->rateOverTime = 0.0f;
        particles->startLifetime = 1e6f;
        particles->startSpeed = {0.5f, 2.0f};
        particles->startSize = {0.1f, 0.3f};
        particles->startColor = Color::fromHex(0xe83a3aff);
        particles->shape = ParticleShape::Circle;
        particles->radius = 2.0f;
        particles->sortingOrder = 20;
        particles->play();
        // Labels: scores, ammunition, a banner and a few captions.
        GameObject* canvasObject = runtime.createObject("Canvas");
        canvasObject->addComponent<Canvas>();
        const char* texts[10] = {"3", "1", "Ammo 12", "Ammo 7", "ROUND 4", "Pause", "Player 1", "Bot", "金币 120", "体力 5"};
        for (int i = 0; i < 10; ++i) {
            GameObject* label = runtime.createObject("Label", canvasObject);
            auto* rt = label->addComponent<RectTransform>();
            rt->anchorMin = rt->anchorMax = {0.1f + 0.2f * float(i % 5), i < 5 ? 0.92f : 0.08f};
            rt->sizeDelta = {300, 80};
            auto* text = label->addComponent<Text>();
            text->text = texts[i];
            text->fontSize = i == 4 ? 56.0f : 40.0f;
            text->alignment = TextAlignment::MiddleCenter;
        }
        volume = runtime.createObject("Volume");
        auto* v = volume->addComponent<PostProcessVolume>();
        v->contrast = 12.0f;
        v->saturation = 10.0f;
        v->postExposure = 0.1f;
        // One frame step to start everything, then warm the caches.
        runtime.tick(1.0 / 60.0);
        render->render();
    }
};

void runFrames(benchmark::State& state, bool highGraphics) {
    Log::setEcho(false);
    DuelScene scene;
    scene.volume->setActive(highGraphics);
    scene.render->render();
    // Counted over frames of their own, away from the benchmark's bookkeeping.
    constexpr int kCountedFrames = 100;
    const uint64_t glyphsBefore = scene.render->glyphs().rasterizedCount();
    const uint64_t allocationsBefore = bench::allocationCount();
    for (int i = 0; i < kCountedFrames; ++i) scene.render->render();
    state.counters["allocations_per_frame"] = double(bench::allocationCount() - allocationsBefore) / kCountedFrames;
    state.counters["glyphs_rasterised_per_frame"] =
        double(scene.render->glyphs().rasterizedCount() - glyphsBefore) / kCountedFrames;
    for (auto _ : state) scene.render->render();
}

void DuelFrameHighGraphics(benchmark::State& state) { runFrames(state, true); }
void DuelFrameLowGraphics(benchmark::State& state) { runFrames(state, false); }

// Range: the arena's place in the cycle.
void GameSceneFrame(benchmark::State& state) {
    const char* arena = game_test::kDuelArenas[size_t(state.range(0))];
    state.SetLabel(arena);
    bots_test::BotWorld world(game_test::GameWorldOptions{.render = true, .renderWidth = 1280, .renderHeight = 720});
    if (!world.openArena(arena)) {
        state.SkipWithError("the arena did not load");
        return;
    }
    world.run(2.0);
    RenderSystem& render = *world.render;
    // Two frames for what lies still to keep its coverage (see CoverageCache).
    render.render();
    render.render();
    const uint64_t allocationsBefore = bench::allocationCount();
    constexpr int kCountedFrames = 20;
    for (int i = 0; i < kCountedFrames; ++i) render.render();
    state.counters["allocations_per_frame"] = double(bench::allocationCount() - allocationsBefore) / kCountedFrames;
    for (auto _ : state) render.render();
}

BENCHMARK(GameSceneFrame)
    ->DenseRange(0, int(game_test::kDuelArenas.size()) - 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(DuelFrameHighGraphics)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DuelFrameLowGraphics)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
