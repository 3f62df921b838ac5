/*
 * Waits for a delay in a routine, then lets the per-frame update turn a pivot toward a target's
 * rotation. The start flag is the only link between the two.
 */
#include "game/hazards/Rotate_Laser.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

const bool Rotate_Laser::registered_ = [] {
    engine::registerComponent<Rotate_Laser>("Rotate_Laser")
        .field("_defaultRot", &Rotate_Laser::_defaultRot)
        .field("_newRot", &Rotate_Laser::_newRot)
        .field("_startBool", &Rotate_Laser::_startBool)
        .field("_smoothTime", &Rotate_Laser::_smoothTime)
        .field("_startTime", &Rotate_Laser::_startTime);
    return true;
}();

void Rotate_Laser::start() { startRoutine(beginAfterDelay()); }

engine::Routine Rotate_Laser::beginAfterDelay() {
    co_await engine::WaitSeconds(_startTime);
    _startBool = true;
}

void Rotate_Laser::update() {
    engine::GameObject* pivot = _defaultRot.get();
    engine::GameObject* target = _newRot.get();
    if (!_startBool || !pivot || !target) return;
    engine::Transform& t = pivot->transform();
    // Starts from the current rotation each frame, so the turn slows as it closes: with a fraction
    // of 0.5, a 90-degree gap becomes 45, then 22.5. A fraction of 0 leaves the pivot still.
    t.setRotation(engine::math::nlerpAngle(t.rotation(), target->transform().rotation(), _smoothTime));
}
