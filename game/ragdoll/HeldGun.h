#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// What the two-player auto-fire asks of a held gun: its muzzle and its
// human-style shot. The gun implements this; an item without one is never
// fired by the controller.
class HeldGun : public engine::Component {
public:
    // The muzzle object (`startPosition`), or nullptr.
    virtual engine::GameObject* muzzle() const = 0;
    // Fires once, subject to the gun's own rate.
    virtual void interact() = 0;
};
