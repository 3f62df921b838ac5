#pragma once
#include <string>

#include "engine/core/Component.h"

// What a gun's detector asks of the level enemy's brain
// (`AIBehaviourScript`) that holds the gun: whom it targets, and to attack
// while a player is in sight. The brain implements this; while there is
// none, the detector only notes the name of the player it saw.
class EnemyAttackBrain : public engine::Component {
public:
    virtual const std::string& targetName() const = 0;
    // Sets `attacktrue` and `enemyseen`.
    virtual void playerSighted() = 0;
    virtual void offattack() = 0;
    // Clears `enemyseen`.
    virtual void playerLost() = 0;
};
