/*
 * Moves the object along x every frame by the last value the "move" action reported. The listener
 * registered in start() only stores that value and update() applies it, so the movement goes on
 * unchanged until the action reports another one.
 */
#include "game/flow/Movement_Script.h"

#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/PlayerInput.h"

namespace {

const auto movement_ScriptRegistration = engine::registerComponent<Movement_Script>("Movement_Script").field("moveSpeed", &Movement_Script::moveSpeed);

constexpr std::string_view kMoveAction = "move";

}  // namespace

void Movement_Script::start() {
    auto* input = getComponent<engine::PlayerInput>();
    if (!input) {
        engine::Log::error("Movement_Script at '" + gameObject().path() + "' has no PlayerInput: it gets no input");
        return;
    }
    input->listen(kMoveAction, *this, [this](const engine::ActionContext& c) { OnMove(c); });
}

void Movement_Script::OnMove(const engine::ActionContext& context) { moveVector = context.readValue(); }

void Movement_Script::update() {
    engine::Transform& t = transform();
    const engine::Vec2 p = t.localPosition();
    // Scaling by the frame time keeps the speed independent of the frame rate: a moveSpeed of 2
    // with x at 0.5 covers 1 unit in a second.
    t.setLocalPosition({p.x + moveVector.x * engine::Time::deltaTime() * moveSpeed, p.y});
}
