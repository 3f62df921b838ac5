#pragma once
#include "game/health/BotBrain.h"

// What the hand and the gun ask of the duel bot brain (`aiControl`): that it
// now has a weapon, and that its gun is about to go. The brain implements
// this (it is the brain the fighter's health stops, too); while no brain is
// set, the steps that tell it do nothing.
class ArmedBotBrain : public BotBrain {
public:
    virtual void setHasWeapon(bool hasWeapon) = 0;
    virtual void destroyGun() = 0;
};
