#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {
struct Collision2D;
}

// A stake that bobs up and down on a sine wave; a rock that falls on it
// breaks shortly after. It only moves its object; a lethal contact on it
// does the harm.
class kazikup : public engine::Component {
public:
    // World units.
    float amplitude = 0.5f;
    float frequency = 1.0f;

private:
    engine::Vec2 posOffset;
    engine::Vec2 tempPos;

public:
    void start() override;
    void update() override;
    void onCollisionEnter2D(const engine::Collision2D& contact) override;

private:
    static const bool registered_;
};
