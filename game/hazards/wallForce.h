#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
struct Collision2D;
}
class aiControl;

// A wall that helps the duel bot up: when one of the bot's limbs begins to
// touch it, the bot's centre gets an upward force for one step.
class wallForce : public engine::Component {
private:
    bool workonce = false;

public:
    engine::Ref<aiControl> aicontrol;
    float force = 0.0f;

    void onCollisionEnter2D(const engine::Collision2D& contact) override;

private:
    static const bool registered_;
};
