#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// What the ragdoll asks of a fighter's hand (the interaction component that
// picks up and holds items): the item it holds. The hand implements this;
// while no such component is in the scene, lookups find nothing and the
// steps that ask do nothing.
class HandSlot : public engine::Component {
public:
    // The held item, or nullptr when the hand is empty (an item destroyed
    // while held counts as none).
    virtual engine::GameObject* heldItem() const = 0;
};
