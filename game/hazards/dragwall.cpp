/*
 * Turns two switches into sideways steps, taken each frame from the position the last move leads
 * to. The switches stay on until an event or the opposite direction clears them.
 */
#include "game/hazards/dragwall.h"

#include "engine/core/ComponentRegistry.h"
#include "game/hazards/SceneryMotion.h"

const bool dragwall::registered_ = [] {
    engine::registerComponent<dragwall>("dragwall")
        .field("moveleft", &dragwall::moveleft)
        .field("moveright", &dragwall::moveright)
        .field("velocity", &dragwall::velocity)
        .op("setMoveLeft", &dragwall::setMoveLeft)
        .op("setMoveRight", &dragwall::setMoveRight);
    return true;
}();

void dragwall::update() {
    if (moveleft) {
        // Cleared before the second test, or steps of -0.2 and 0.2 would cancel out in the same
        // frame.
        moveright = false;
        slide(-velocity);
    }
    if (moveright) {
        moveleft = false;
        slide(velocity);
    }
}

void dragwall::slide(float step) {
    SceneryMotion::moveTo(gameObject(), SceneryMotion::positionOf(gameObject()) + engine::Vec2{step, 0.0f});
}
