#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace Flopkins {

// A platform that shuttles at a steady speed between where it was made and
// a far point, turning back on the frame after it arrives at either end.
class MovingPlatform : public engine::Component {
public:
    engine::Vec3 targetPosition{};
    float speed = 0.0f;

private:
    engine::Vec3 startPosition{};
    engine::Vec3 nextPosition{};

public:
    void awake() override;
    void update() override;

private:
    static const bool registered_;
};

}  // namespace Flopkins
