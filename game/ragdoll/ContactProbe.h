#pragma once
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {
struct Collider2D;
}

// The circle test shared by the limbs' ground check and the wall sensors:
// a circle placed at the owner shape's bounds centre plus an offset turned
// with the owner, touching any shape on the mask other than the owner's
// own and those whose collisions with it are switched off.
class ContactProbe {
public:
    bool touches(const engine::Collider2D& own, engine::Vec2 offset, float radius, engine::LayerMask mask);
    // The shape the last test touched; empty when it touched none.
    engine::Collider2D* touched() const;

private:
    engine::Ref<engine::Collider2D> touched_;
};
