#pragma once
#include "engine/core/Component.h"

namespace engine {
class Rigidbody2D;
}

// What the arena's assist zones (the bot's jump triggers and wall forces)
// ask of the duel bot brain (`aiControl`) whose limb is in them: whether it
// wants to climb or its target lies below, to stop walking while they move it, to know it is carried,
// and the body they push. The brain implements this on the bot's top object.
class AssistedBot : public engine::Component {
public:
    // `goUp`: the bot wants to get above where it stands.
    virtual bool wantsUp() const = 0;
    virtual void setWantsUp(bool up) = 0;
    // Its target (the weapon it goes for, or the opponent once armed) lies
    // well below its body: a zone that orders it up would carry it away.
    virtual bool targetBelow() const = 0;
    // Zeroes the horizontal part of the command `moveVector`.
    virtual void stopWalking() = 0;
    // The same, and no walking on the next physics step either: zones act
    // after a step, and the bot writes its command again before the next.
    virtual void holdWalking() = 0;
    // `inAir`: a zone carries the bot.
    virtual void setInAir(bool inAir) = 0;
    // `centerOfMass`, the body a zone pushes; null when unset.
    virtual engine::Rigidbody2D* centreOfMass() const = 0;
};
