#pragma once
#include "engine/core/Component.h"

namespace engine {
struct Collision2D;
}
class RagdollLimb;

// What a fighter's health asks of the colour-splat painter
// (`ColorSplatSystem`): paint a hit splash for a limb contact. The painter
// implements this; while none is set, `spawnBlood` does nothing.
class SplatPainter : public engine::Component {
public:
    virtual void doColorSplat(RagdollLimb& limb, const engine::Collision2D& contact) = 0;
};
