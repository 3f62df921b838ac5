#pragma once
#include "game/common/AssistedBot.h"

// What a fighter's health asks of the duel bot brain (`aiControl`) when
// the fighter dies: stop for good. The brain implements this; while no
// brain is set, the step does nothing. A component has one engine
// component base, so the brain's views form one chain: this one builds on
// the assist zones' view.
class BotBrain : public AssistedBot {
public:
    // Sets the brain's dead flag, stops its routines, zeroes its horizontal
    // move and clears its weapon.
    virtual void Dead() = 0;
};
