#pragma once
#include "engine/core/Component.h"

// What a fighter's health asks of the duel bot brain (`aiControl`) when
// the fighter dies: stop for good. The brain implements this; while no
// brain is set, the step does nothing.
class BotBrain : public engine::Component {
public:
    // Sets the brain's dead flag, stops its routines, zeroes its horizontal
    // move and clears its weapon.
    virtual void Dead() = 0;
};
