// What one fighter costs the game per physics step: every limb's muscle and
// ground test, the creature, its wall sensors and the controller, on the
// real template walking in the Sandbox (the physics engine's own step is
// measured by the physics benchmarks).
#include <benchmark/benchmark.h>

#include <vector>

#include "game/ragdoll/wallControl.h"
#include "tests/game/ragdoll/RagdollWorld.h"

namespace {

void BM_FighterStep(benchmark::State& state) {
    ragdoll_test::RagdollWorld w;
    if (!w.load()) {
        state.SkipWithError("the Sandbox scene did not load");
        return;
    }
    w.input.setActionValue(1, "move", {1.0f, 0.0f});
    w.run(0.2);
    Flopkins::Flopkin* creature = w.creature();
    Flopkins::FlopkinController* controller = w.controller();
    std::vector<RagdollLimb*> limbs;
    std::vector<wallControl*> sensors;
    w.find("Player1")->getComponentsInChildren(limbs);
    w.find("Player1")->getComponentsInChildren(sensors);
    for (auto _ : state) {
        for (RagdollLimb* limb : limbs) limb->fixedUpdate();
        controller->fixedUpdate();
        for (RagdollLimb* limb : limbs) limb->update();
        for (wallControl* sensor : sensors) sensor->update();
        creature->update();
        controller->update();
    }
}
BENCHMARK(BM_FighterStep)->Unit(benchmark::kMicrosecond);

}  // namespace
