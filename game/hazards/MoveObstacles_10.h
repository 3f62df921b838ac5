#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"

// A lane of traffic: clones a vehicle at the start of a lane drawn each
// pass, drives it left for `_Counter` seconds, and removes it `_Counter`
// seconds after that while the next one already leaves.
class MoveObstacles_10 : public engine::Component {
public:
    float _Counter = 0.0f;
    engine::TemplateRef _MovingInstance;
    std::vector<engine::Ref<engine::GameObject>> _TargetTransform;
    std::vector<engine::Ref<engine::GameObject>> _FirstTransform;

    // World units per second every clone is driven at.
    static constexpr engine::Vec2 kDriveVelocity{-20.0f, 0.0f};

    void start() override;

private:
    static const bool registered_;

    engine::Routine stream();
};
