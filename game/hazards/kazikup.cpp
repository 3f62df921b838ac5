/*
 * Places the stake on a sine wave around the position it had at start, and destroys rocks that hit
 * it after a short delay. The position is worked out anew each frame from the stored rest point,
 * so no error builds up.
 */
#include "game/hazards/kazikup.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collision2D.h"
#include "game/common/Tags.h"
#include "game/hazards/SineBob.h"

namespace {

constexpr float kRockSeconds = 0.15f;

}  // namespace

const bool kazikup::registered_ = [] {
    engine::registerComponent<kazikup>("kazikup")
        .field("amplitude", &kazikup::amplitude)
        .field("frequency", &kazikup::frequency)
        .field("posOffset", &kazikup::posOffset)
        .field("tempPos", &kazikup::tempPos);
    return true;
}();

void kazikup::start() { posOffset = transform().position(); }

void kazikup::update() {
    // No start time is passed, so the wave runs on the shared clock: stakes of equal frequency bob
    // in step. An amplitude of 0.5 spans 1 unit from lowest to highest point.
    tempPos = SineBob::at(posOffset, amplitude, frequency);
    transform().setPosition(tempPos);
}

void kazikup::onCollisionEnter2D(const engine::Collision2D& contact) {
    engine::GameObject& other = contact.gameObject();
    if (other.compareTag(Tags::Rock)) other.runtime().destroy(&other, kRockSeconds);
}
