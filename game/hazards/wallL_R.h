#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
struct Collider2D;
}
class aiControl;

// A zone that pushes the duel bot away to the left where it would stick
// against a wall: every step one of its limbs stays inside, its walking
// stops and its centre gets a leftward force.
class wallL_R : public engine::Component {
private:
    bool workonce = false;

public:
    engine::Ref<aiControl> aicontrol;
    float force = 0.0f;

    void onTriggerStay2D(engine::Collider2D& other) override;

private:
    static const bool registered_;
};
