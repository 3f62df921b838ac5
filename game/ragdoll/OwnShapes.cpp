/*
 * Gathers the colliders under the fighter and sets the sensor to ignore each one, skipping the
 * sensor itself, which may sit in that same hierarchy.
 */
#include "game/ragdoll/OwnShapes.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

void ignoreOwnShapes(engine::Collider2D& sensor, const engine::GameObject& fighter) {
    std::vector<engine::Collider2D*> shapes;
    fighter.getComponentsInChildren<engine::Collider2D>(shapes, true);
    for (engine::Collider2D* shape : shapes) {
        if (shape != &sensor) engine::Physics2D::ignoreCollision(sensor, *shape);
    }
}
