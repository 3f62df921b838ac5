// The cost of hits' paint in a drawn duel: ten seconds of the one-player
// duel in "Game" on BasicFlat, drawn at 1280x720 every frame, with hits
// painted on the fighters' limbs as a bullet's contact paints them (the
// burst of the limb's colour plays, its particles leave splats where they
// strike the scenery). Range 0: hits in the round (0 is the plain drawn
// duel). The fighters cannot die, so the round runs its ten seconds.
// Counters: the frame time, and the most splats and bursts alive at once.
// A second case plays a long autoplay with random weapons (blades among
// them) and counts the most splats and bursts alive at any frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/bots/Autoplay.h"
#include "game/combat/ColorSplatSystem.h"
#include "game/common/StoredSettings.h"
#include "game/health/PlayerHealth.h"
#include "game/ragdoll/Flopkin.h"
#include "tests/game/bots/BotWorld.h"

namespace {

constexpr int kFrames = 600;

struct Fighter {
    PlayerHealth* health;
    Flopkins::Flopkin* creature;
};

Fighter fighterNamed(const bots_test::BotWorld& w, const std::string& name) {
    engine::GameObject* f = w.find(name);
    if (!f) return {nullptr, nullptr};
    return {f->getComponent<PlayerHealth>(), f->getComponent<Flopkins::Flopkin>()};
}

// One bullet hit: the shot's shape put on a random limb and its contact
// passed to the fighter's health, as the creature's contact event does.
void hit(const Fighter& f, engine::GameObject& shot) {
    const auto& limbs = f.creature->ragdollLimbs;
    RagdollLimb* limb = limbs[size_t(engine::Random::range(0, int(limbs.size())))].get();
    if (!limb) return;
    shot.transform().setPosition(limb->transform().position());
    engine::Collision2D contact;
    contact.otherCollider = shot.getComponent<engine::BoxCollider2D>();
    f.health->spawnBlood(*limb, contact);
}

void BM_DrawnDuelWithHits(benchmark::State& state) {
    const int hits = int(state.range(0));
    uint64_t seed = 1;
    size_t peakSplats = 0, peakBursts = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto w = std::make_unique<bots_test::BotWorld>(
            game_test::GameWorldOptions{.render = true, .renderWidth = 1280, .renderHeight = 720});
        const bool opened = w->openArena("BasicFlat", seed++);
        const Fighter fighters[2] = {fighterNamed(*w, "Player1"), fighterNamed(*w, "Bot")};
        engine::GameObject* splats = w->find("Splats");
        ColorSplatSystem* painter = splats ? splats->getComponent<ColorSplatSystem>() : nullptr;
        if (!opened || !painter || !fighters[0].creature || !fighters[1].creature) {
            state.SkipWithError("the duel did not load");
            return;
        }
        for (const Fighter& f : fighters) f.health->health = 1e9f;
        engine::GameObject* shot = w->runtime.createObject("Shot");
        shot->setTag("Bullet");
        shot->addComponent<engine::BoxCollider2D>()->setTrigger(true);
        w->frames(1);
        state.ResumeTiming();
        for (int frame = 0, done = 0; frame < kFrames; ++frame) {
            for (; done < hits && done * kFrames < frame * hits; ++done) hit(fighters[done % 2], *shot);
            w->frames(1);
            peakSplats = std::max(peakSplats, splats->transform().children().size());
        }
        state.PauseTiming();
        peakBursts = std::max(peakBursts, painter->burstCount());
        w.reset();
        state.ResumeTiming();
    }
    state.counters["frame_s"] =
        benchmark::Counter(double(state.iterations()) * kFrames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_splats"] = double(peakSplats);
    state.counters["bursts"] = double(peakBursts);
}
BENCHMARK(BM_DrawnDuelWithHits)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(5);

// Range 0: rounds of autoplay, every arena in turn, random weapons.
void BM_LongAutoplayLiveSplats(benchmark::State& state) {
    for (auto _ : state) {
        auto w = std::make_unique<bots_test::BotWorld>();
        StoredSettings::LevelSelect.write(0);
        StoredSettings::GunSelect.write(0);
        w->open("Game", 3);
        std::unique_ptr<Autoplay> autoplay = Autoplay::install(w->runtime, int(state.range(0)));
        // Every round is a fresh load of the scene, with a painter of its own.
        engine::Ref<ColorSplatSystem> painter;
        size_t peakSplats = 0, peakBursts = 0;
        w->runUntil(
            [&] {
                if (!painter) {
                    engine::GameObject* splats = w->find("Splats");
                    painter = splats ? splats->getComponent<ColorSplatSystem>() : nullptr;
                }
                if (const ColorSplatSystem* p = painter.get()) {
                    peakSplats = std::max(peakSplats, p->transform().children().size());
                    peakBursts = std::max(peakBursts, p->burstCount());
                }
                return autoplay->finished();
            },
            3600.0);
        state.counters["game_s"] = engine::Time::time();
        state.counters["peak_splats"] = double(peakSplats);
        state.counters["peak_bursts"] = double(peakBursts);
        autoplay.reset();
    }
}
BENCHMARK(BM_LongAutoplayLiveSplats)->Arg(40)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
