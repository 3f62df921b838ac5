#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

// A platform that bobs up and down about where it starts, at a height and
// rate drawn when it first becomes active, following the physics clock from
// that moment on. It moves by physics moves only, so what stands on it rides
// along and what is above it is lifted, never passed through.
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
    // The physics clock when the platform started; its wave counts from here.
    float startedAt_ = 0.0f;
};
