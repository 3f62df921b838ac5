/*
 * Slides a trap from its current position to a target through timed passes, each awaited before
 * the next begins. The loop runs for as long as both references hold.
 */
#include "game/hazards/MoveObstacles_17.h"

#include "engine/core/ComponentRegistry.h"
#include "game/hazards/SceneryMotion.h"
#include "game/hazards/TimedPass.h"

const bool MoveObstacles_17::registered_ = [] {
    engine::registerComponent<MoveObstacles_17>("MoveObstacles_17")
        .field("_Counter", &MoveObstacles_17::_Counter)
        .field("_TargetTransform", &MoveObstacles_17::_TargetTransform)
        .field("_Trap", &MoveObstacles_17::_Trap);
    return true;
}();

void MoveObstacles_17::start() {
    if (_Trap && _TargetTransform) startRoutine(slideIntoPlace());
}

engine::Routine MoveObstacles_17::slideIntoPlace() {
    while (_Trap && _TargetTransform) {
        // Read anew each pass: once the trap has arrived, both ends are the same point and the
        // slide holds it there.
        const engine::Vec2 from = SceneryMotion::positionOf(*_Trap);
        const engine::Vec2 to = _TargetTransform->transform().position();
        co_await engine::WaitRoutine(startRoutine(TimedPass::slide(_Trap, from, to, _Counter)));
    }
}
