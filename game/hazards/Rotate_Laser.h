#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// Turns a laser once: after a set delay the pivot closes a fixed fraction
// of its remaining turn toward the target's orientation every frame, and
// settles there. It never turns back.
class Rotate_Laser : public engine::Component {
public:
    // The pivot that turns.
    engine::Ref<engine::GameObject> _defaultRot;
    // Its rotation is the target orientation.
    engine::Ref<engine::GameObject> _newRot;

private:
    bool _startBool = false;
    // Fraction of the remaining turn done per frame.
    float _smoothTime = 0.0f;
    // Seconds of game time before the turn begins.
    float _startTime = 0.0f;

public:
    void start() override;
    void update() override;

private:
    static const bool registered_;

    engine::Routine beginAfterDelay();
};
