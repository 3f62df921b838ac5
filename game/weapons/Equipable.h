#pragma once
#include "engine/core/Component.h"

// Marks an item that a hand can hold, and the angle it sits at in the hand
// (relative to the hand anchor).
class Equipable : public engine::Component {
public:
    float rotationOffset = 0.0f;
};
