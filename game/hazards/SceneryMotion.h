#pragma once
#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
}

// How the scripted scenery moves: an object with a 2D body by a move over
// the next physics step, so what stands on it rides along and what it meets
// is pushed aside; an object without a body by its transform.
namespace SceneryMotion {

void moveTo(engine::GameObject& object, engine::Vec2 position);
// Where the object is, or where the last move sends it when that move is
// still waiting for its physics step (a mover steps on from there).
engine::Vec2 positionOf(const engine::GameObject& object);

}  // namespace SceneryMotion
