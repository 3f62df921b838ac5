#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

// A platform that bobs up and down about where it starts, at a height and
// rate drawn when it first becomes active, following the physics clock.
class PlatformUpDown : public engine::Component {
private:
    float amplitude = 0.5f;
    float frequency = 1.0f;

public:
    bool isupanddown = false;

private:
    engine::Vec3 posOffset{};
    engine::Vec3 tempPos{};

public:
    void start() override;
    void update() override;

private:
    static const bool registered_;
    // The first bob position is where the platform appears, not a move.
    bool placed_ = false;
};
