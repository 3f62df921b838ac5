/*
 * Runs an endless routine that waits a random time, clones the strike template at a random point
 * and then raises the event. Without a template the routine never starts.
 */
#include "game/hazards/LightningStrikes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Content.h"

const bool LightningStrikes::registered_ = [] {
    engine::registerComponent<LightningStrikes>("LightningStrikes")
        .field("strike", &LightningStrikes::strike)
        .field("minInterval", &LightningStrikes::minInterval)
        .field("maxInterval", &LightningStrikes::maxInterval)
        .field("spanStart", &LightningStrikes::spanStart)
        .field("spanEnd", &LightningStrikes::spanEnd)
        .field("onStrike", &LightningStrikes::onStrike);
    return true;
}();

void LightningStrikes::start() {
    if (strike) startRoutine(strikeForever());
}

engine::Routine LightningStrikes::strikeForever() {
    while (true) {
        // The wait comes first, so nothing strikes the moment the object starts.
        co_await engine::WaitSeconds(engine::Random::range(minInterval, maxInterval));
        strikeOnce();
    }
}

void LightningStrikes::strikeOnce() {
    // A draw of 0.25 between (-3, 0) and (3, 0) gives (-1.5, 0), which is then turned into world
    // space.
    const engine::Vec2 local = engine::Vec2::lerp(spanStart, spanEnd, engine::Random::value());
    engine::instantiate(strike, transform().transformPoint(local), 0.0f);
    onStrike.invoke();
}
