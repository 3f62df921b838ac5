#pragma once
#include "engine/core/Component.h"

// Removes its object a fixed time after it appears, so a shot that meets
// nothing does not fly on for the rest of the round.
class Lifetime : public engine::Component {
public:
    float seconds = 3.0f;

    void start() override;
};
