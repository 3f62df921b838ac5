#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

// A needle that bobs up and down on a sine wave at a rate of its own
// (drawn when it first becomes active, so needles side by side move out of
// step). It only moves its object; a lethal contact on it does the harm.
class Needle : public engine::Component {
public:
    // World units.
    float range = 0.5f;
    float frequency = 0.5f;

private:
    engine::Vec2 posOffset;
    engine::Vec2 tempPos;

public:
    void start() override;
    void update() override;

private:
    static const bool registered_;
};
