/*
 * Calls explode once on the Explosion component beside it when the object starts, and logs the
 * object's path as an error when there is none.
 */
#include "game/weapons/Detonator.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/weapons/Explosion.h"

namespace {

const auto detonatorRegistration = engine::registerComponent<Detonator>("Detonator");

}  // namespace

void Detonator::start() {
    if (Explosion* explosion = getComponent<Explosion>()) {
        explosion->explode();
        return;
    }
    engine::Log::error("Detonator at '" + gameObject().path() + "' has no Explosion to set off");
}
