/*
 * Runs an endless routine that draws an obstacle index, slides that obstacle from its first point
 * to its target and back, then draws again. Each slide is awaited, so only one obstacle is under
 * way at a time.
 */
#include "game/hazards/MoveObstacles_9.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "game/hazards/TimedPass.h"

const bool MoveObstacles_9::registered_ = [] {
    engine::registerComponent<MoveObstacles_9>("MoveObstacles_9")
        .field("_Counter", &MoveObstacles_9::_Counter)
        .field("_Obstacle", &MoveObstacles_9::_Obstacle)
        .field("_TargetTransform", &MoveObstacles_9::_TargetTransform)
        .field("_FirstTransform", &MoveObstacles_9::_FirstTransform);
    return true;
}();

void MoveObstacles_9::start() {
    if (!_Obstacle.empty()) startRoutine(cycle());
}

bool MoveObstacles_9::canMove(size_t index) const {
    // The bounds are tested before any indexing, because the three lists are filled separately and
    // may differ in length. The draw itself covers only the obstacle list.
    return index < _TargetTransform.size() && index < _FirstTransform.size() && _Obstacle[index] &&
           _TargetTransform[index] && _FirstTransform[index];
}

engine::Routine MoveObstacles_9::cycle() {
    while (true) {
        const size_t a = size_t(engine::Random::range(0, int(_Obstacle.size())));
        if (!canMove(a)) {
            // Waits a frame before drawing again; without it, a list with no usable entry would
            // hang the loop.
            co_await engine::NextFrame();
            continue;
        }
        const engine::Vec2 rest = _FirstTransform[a]->transform().position();
        const engine::Vec2 far = _TargetTransform[a]->transform().position();
        co_await engine::WaitRoutine(startRoutine(TimedPass::slide(_Obstacle[a], rest, far, _Counter)));
        co_await engine::WaitRoutine(startRoutine(TimedPass::slide(_Obstacle[a], far, rest, _Counter)));
    }
}
