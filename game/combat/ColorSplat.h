#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/PoolAllocator.h"
#include "engine/render/Shape.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

// A splat of paint on scenery: one of its shapes at random, a fifth to a
// half of its size, at a random angle, shown only inside sprite masks (the
// masked floors and walls). Its animation's end event calls destroyThis.
class ColorSplat : public engine::Component {
public:
    engine::Ref<engine::Animator> thisAnim;
    // Pooled: a splat is built for every paint drop that lands.
    engine::PoolVector<engine::Shape> sprites;

    void destroyThis();

    void start() override;

private:
    static const bool registered_;

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};
