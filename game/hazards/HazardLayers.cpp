/*
 * Negates the flag, because the engine takes what to ignore, and sets both physics worlds alike.
 */
#include "game/hazards/HazardLayers.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "game/common/Layers.h"

namespace HazardLayers {

void collide(bool on) {
    engine::Physics2D::ignoreLayerCollision(Layers::HazardA, Layers::HazardB, !on);
    engine::Physics3D::ignoreLayerCollision(Layers::HazardA, Layers::HazardB, !on);
}

}  // namespace HazardLayers
