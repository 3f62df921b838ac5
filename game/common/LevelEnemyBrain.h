#pragma once
#include "engine/core/Component.h"

// What other subsystems ask of a campaign level enemy's brain
// (`AIBehaviourScript`): jump now. The brain implements this; while none is
// in the scene, lookups find nothing and the step that would ask does
// nothing.
class LevelEnemyBrain : public engine::Component {
public:
    virtual void jump() = 0;
};
