/*
 * Adds a force of _forceFloat along negative x on each update, so a negative value pushes right;
 * without a body nothing happens.
 */
#include "game/hazards/BigBall_Script.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Rigidbody2D.h"

const bool BigBall_Script::registered_ = [] {
    engine::registerComponent<BigBall_Script>("BigBall_Script")
        .field("_ballRigid", &BigBall_Script::_ballRigid)
        .field("_forceFloat", &BigBall_Script::_forceFloat);
    return true;
}();

void BigBall_Script::update() {
    if (engine::Rigidbody2D* ball = _ballRigid.get()) ball->addForce({-_forceFloat, 0.0f});
}
