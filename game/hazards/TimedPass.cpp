/*
 * Runs an action once a frame for a given time, as a routine that others can wait for. The slide
 * and the drive are both run with a different action; each holds its object by reference and looks
 * it up anew every frame, skipping the action when it is gone.
 */
#include "game/hazards/TimedPass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/hazards/SceneryMotion.h"

namespace TimedPass {

engine::Routine run(float seconds, std::function<void(float)> eachFrame) {
    float progress = 0.0f;
    while (progress < 1.0f) {
        // Progress grows before the call, so the last value may pass 1: steps of 0.4 give 0.4, 0.8
        // and 1.2, which slide clamps to 1.
        progress += engine::Time::deltaTime() / seconds;
        eachFrame(progress);
        co_await engine::NextFrame();
    }
}

engine::Routine slide(engine::Ref<engine::GameObject> object, engine::Vec2 from, engine::Vec2 to, float seconds) {
    return run(seconds, [object, from, to](float progress) {
        if (engine::GameObject* go = object.get())
            SceneryMotion::moveTo(*go, engine::Vec2::lerp(from, to, std::clamp(progress, 0.0f, 1.0f)));
    });
}

engine::Routine drive(engine::Ref<engine::Rigidbody2D> body, engine::Vec2 velocity, float seconds) {
    return run(seconds, [body, velocity](float) {
        if (engine::Rigidbody2D* rb = body.get()) rb->setVelocity(velocity);
    });
}

}  // namespace TimedPass
