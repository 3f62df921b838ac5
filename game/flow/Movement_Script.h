#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/input/ActionContext.h"

// Slides its object sideways with a 2D input action: the "move" action of
// the PlayerInput on the same object. Only x changes.
class Movement_Script : public engine::Component {
public:
    // World units per second at full input.
    float moveSpeed = 1.0f;

    void OnMove(const engine::ActionContext& context);

    void start() override;
    void update() override;

private:
    // The action's last value.
    engine::Vec2 moveVector{};
};
