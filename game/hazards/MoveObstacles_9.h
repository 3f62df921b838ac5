#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Moves one of several obstacles out to its far point and back, one at a
// time, drawing which one each pass (the same one may come again).
class MoveObstacles_9 : public engine::Component {
public:
    float _Counter = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> _Obstacle;
    std::vector<engine::Ref<engine::GameObject>> _TargetTransform;
    std::vector<engine::Ref<engine::GameObject>> _FirstTransform;

    void start() override;

private:
    static const bool registered_;

    engine::Routine cycle();
    bool canMove(size_t index) const;
};
