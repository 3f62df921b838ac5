/*
 * Reads and writes a position through the same choice of body or transform, so that a mover can
 * add its step to positionOf and hand the sum to moveTo.
 */
#include "game/hazards/SceneryMotion.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace SceneryMotion {

void moveTo(engine::GameObject& object, engine::Vec2 position) {
    if (engine::Rigidbody2D* body = object.getComponent<engine::Rigidbody2D>()) body->movePosition(position);
    else object.transform().setPosition(position);
}

engine::Vec2 positionOf(const engine::GameObject& object) {
    // The transform alone would miss a move still waiting for its physics step.
    if (const engine::Rigidbody2D* body = object.getComponent<engine::Rigidbody2D>()) return body->positionAfterMove();
    return object.transform().position();
}

}  // namespace SceneryMotion
