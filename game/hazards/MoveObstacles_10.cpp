/*
 * Runs an endless routine that clones a vehicle at a lane's start, waits for its timed drive to
 * finish, then schedules its removal and loops. It starts only with a template and at least one
 * target.
 */
#include "game/hazards/MoveObstacles_10.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hazards/TimedPass.h"

const bool MoveObstacles_10::registered_ = [] {
    engine::registerComponent<MoveObstacles_10>("MoveObstacles_10")
        .field("_Counter", &MoveObstacles_10::_Counter)
        .field("_MovingInstance", &MoveObstacles_10::_MovingInstance)
        .field("_TargetTransform", &MoveObstacles_10::_TargetTransform)
        .field("_FirstTransform", &MoveObstacles_10::_FirstTransform);
    return true;
}();

void MoveObstacles_10::start() {
    if (_MovingInstance && !_TargetTransform.empty()) startRoutine(stream());
}

engine::Routine MoveObstacles_10::stream() {
    while (true) {
        // The index is drawn over the targets but used on the start points; an index past their
        // end gives no lane and therefore no vehicle.
        const size_t a = size_t(engine::Random::range(0, int(_TargetTransform.size())));
        engine::GameObject* lane = a < _FirstTransform.size() ? _FirstTransform[a].get() : nullptr;
        engine::GameObject* vehicle =
            lane ? engine::instantiate(_MovingInstance, lane->transform().position(), 0.0f) : nullptr;
        if (!vehicle) {
            // Giving up the frame before another draw keeps this loop from spinning forever within
            // one frame.
            co_await engine::NextFrame();
            continue;
        }
        engine::Ref<engine::GameObject> clone(vehicle);
        co_await engine::WaitRoutine(
            startRoutine(TimedPass::drive(vehicle->getComponent<engine::Rigidbody2D>(), kDriveVelocity, _Counter)));
        // The delayed removal isn't awaited: with a `_Counter` of 3, a clone drives for 3 s and
        // lingers 3 more while the next drives.
        if (clone) clone->runtime().destroy(clone.get(), _Counter);
    }
}
