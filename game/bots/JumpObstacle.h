#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
struct Collider2D;
}
class aiControl;

// A trigger zone that lifts the duel bot over an obstacle: while the bot's
// limbs stay in it, it stops the bot's walking and pushes its centre up,
// one impulse per physics step however many limbs are inside.
class JumpObstacle : public engine::Component {
private:
    bool workonce = false;

public:
    engine::Ref<aiControl> aicontrol;
    float force = 0.0f;

    void onTriggerStay2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

private:
    static const bool registered_;

    bool pushedThisStep(const aiControl& bot) const;

    double pushedAt_ = -1.0;
};
