#include "game/hazards/SineBob.h"

#include <cmath>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"

namespace SineBob {

engine::Vec2 at(engine::Vec2 rest, float swing, float frequency, float since) {
    const float t = engine::Time::fixedTime() - since;
    // With frequency 1 the angle grows by pi a second, so a full up-and-down cycle takes 2
    // seconds.
    return {rest.x, rest.y + swing * std::sin(t * engine::math::kPi * frequency)};
}

}  // namespace SineBob
