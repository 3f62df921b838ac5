#pragma once
#include "engine/core/Component.h"

// Sets off the explosion on its object once, as soon as it appears: the
// rocket's impact effect shoves the ragdolls around the hit.
class Detonator : public engine::Component {
public:
    void start() override;
};
