#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

// The timed passes the obstacle movers wait for. A pass grows its progress
// by frame time / seconds every frame, acts on it, and ends on the first
// frame on which the progress was already 1 or more.
namespace TimedPass {

// Calls eachFrame(progress) once a frame until the pass ends.
engine::Routine run(float seconds, std::function<void(float)> eachFrame);
// Slides the object in a straight line from one point to the other; the
// last frame puts it exactly on the end point.
engine::Routine slide(engine::Ref<engine::GameObject> object, engine::Vec2 from, engine::Vec2 to, float seconds);
// Sets the body's velocity every frame of the pass.
engine::Routine drive(engine::Ref<engine::Rigidbody2D> body, engine::Vec2 velocity, float seconds);

}  // namespace TimedPass
