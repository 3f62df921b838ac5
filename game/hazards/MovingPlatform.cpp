/*
 * Moves a platform back and forth between its starting position and a target. Each update first
 * picks the end to head for, then takes one step toward it through the shared scenery mover.
 */
#include "game/hazards/MovingPlatform.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Vec3Codec.h"
#include "game/hazards/SceneryMotion.h"

namespace Flopkins {

namespace {

// Compared with a squared distance, so the platform counts as arrived within 0.00001 units of an
// end.
constexpr float kArrivedSqr = 1e-10f;

bool at(engine::Vec2 position, const engine::Vec3& end) { return (position - end.xy()).sqrMagnitude() < kArrivedSqr; }

}  // namespace

const bool MovingPlatform::registered_ = [] {
    engine::registerComponent<MovingPlatform>("MovingPlatform")
        .field("targetPosition", &MovingPlatform::targetPosition)
        .field("speed", &MovingPlatform::speed)
        .field("startPosition", &MovingPlatform::startPosition)
        .field("nextPosition", &MovingPlatform::nextPosition);
    return true;
}();

void MovingPlatform::awake() { startPosition = engine::Vec3(transform().position(), 0.0f); }

void MovingPlatform::update() {
    const engine::Vec2 position = SceneryMotion::positionOf(gameObject());
    // The first update finds the platform at its start, which is what sets the first destination.
    if (at(position, startPosition)) nextPosition = targetPosition;
    if (at(position, targetPosition)) nextPosition = startPosition;
    // The step never overshoots, so the platform lands on the end itself and the arrival test can
    // succeed.
    const engine::Vec2 step = engine::math::moveTowards(position, nextPosition.xy(), speed * engine::Time::deltaTime());
    SceneryMotion::moveTo(gameObject(), step);
}

}  // namespace Flopkins
