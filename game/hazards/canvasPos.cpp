/*
 * Copies the target's position every frame, leaving rotation alone; without a target the object
 * stays where it is.
 */
#include "game/hazards/canvasPos.h"

#include "engine/core/ComponentRegistry.h"

const bool canvasPos::registered_ = [] {
    engine::registerComponent<canvasPos>("canvasPos").field("target", &canvasPos::target);
    return true;
}();

void canvasPos::update() {
    if (const engine::GameObject* followed = target.get()) transform().setPosition(followed->transform().position());
}
