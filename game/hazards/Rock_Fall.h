#pragma once
#include "engine/core/Component.h"

namespace engine {
struct Collision2D;
}

// A resting rock that drops 1.5 s after a fighter's lower leg touches it:
// its body turns dynamic and gravity takes it.
class Rock_Fall : public engine::Component {
public:
    static constexpr float kFallDelay = 1.5f;

    void onCollisionEnter2D(const engine::Collision2D& contact) override;
    void FallTheRocks();

private:
    static const bool registered_;
};
