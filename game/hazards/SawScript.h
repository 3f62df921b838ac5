#pragma once
#include "engine/core/Component.h"

namespace engine {
struct Collision3D;
}

// A saw blade: turns at a steady rate and throws back a fighter that its
// 3D shape touches, with two impulses on the fighter's centre along the
// blade's own right and up directions.
class SawScript : public engine::Component {
public:
    // Degrees per second.
    float SawRot = 50.0f;

    void update() override;
    void onCollisionEnter3D(const engine::Collision3D& contact) override;

private:
    static const bool registered_;
};
