/*
 * Turns ignoring a layer pair into its opposite, a collides entry in the current world's matrix;
 * without a world, setting does nothing and reading gives false.
 */
#include "engine/physics/Physics3D.h"

#include "engine/physics/PhysicsWorld3D.h"

namespace engine {

void Physics3D::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsWorld3D* w = PhysicsWorld3D::current()) w->matrix().set(layerA, layerB, !ignore);
}

bool Physics3D::getIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsWorld3D* w = PhysicsWorld3D::current();
    return w && !w->matrix().collides(layerA, layerB);
}

}  // namespace engine
