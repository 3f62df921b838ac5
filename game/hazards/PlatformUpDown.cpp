/*
 * Bobs a platform around its starting position with a randomly drawn height and rate, handing each
 * new position to the shared scenery mover.
 */
#include "game/hazards/PlatformUpDown.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Vec3Codec.h"
#include "game/hazards/SceneryMotion.h"
#include "game/hazards/SineBob.h"

const bool PlatformUpDown::registered_ = [] {
    engine::registerComponent<PlatformUpDown>("PlatformUpDown")
        .field("amplitude", &PlatformUpDown::amplitude)
        .field("frequency", &PlatformUpDown::frequency)
        .field("isupanddown", &PlatformUpDown::isupanddown)
        .field("posOffset", &PlatformUpDown::posOffset)
        .field("tempPos", &PlatformUpDown::tempPos);
    return true;
}();

void PlatformUpDown::start() {
    // These draws replace whatever amplitude and frequency were configured.
    amplitude = engine::Random::range(3.0f, 4.5f);
    frequency = engine::Random::range(0.4f, 0.8f);
    posOffset = engine::Vec3(transform().position(), 0.0f);
    startedAt_ = engine::Time::fixedTime();
}

void PlatformUpDown::update() {
    // The start values are taken even while this flag is off, so a platform switched on later
    // joins its wave partway instead of beginning at the rest point.
    if (!isupanddown) return;
    tempPos = engine::Vec3(SineBob::at(posOffset.xy(), amplitude, frequency, startedAt_), 0.0f);
    SceneryMotion::moveTo(gameObject(), tempPos.xy());
}
