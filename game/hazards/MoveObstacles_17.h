#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A trap that slides once from where it stands to its place and stays:
// every pass after the first starts and ends on the target.
class MoveObstacles_17 : public engine::Component {
public:
    float _Counter = 0.0f;
    engine::Ref<engine::GameObject> _TargetTransform;
    engine::Ref<engine::GameObject> _Trap;

    void start() override;

private:
    static const bool registered_;

    engine::Routine slideIntoPlace();
};
