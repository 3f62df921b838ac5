/*
 * Waits for a collision with an object named as a lower leg, then schedules a named call that
 * makes the rock's body dynamic.
 */
#include "game/hazards/Rock_Fall.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/ObjectNames.h"

const bool Rock_Fall::registered_ = [] {
    // The delayed call in the collision handler uses this same name, so the two strings must
    // change together.
    engine::registerComponent<Rock_Fall>("Rock_Fall").op("FallTheRocks", &Rock_Fall::FallTheRocks);
    return true;
}();

// Every touch schedules a call; once the rock falls the later ones change nothing.
void Rock_Fall::onCollisionEnter2D(const engine::Collision2D& contact) {
    const std::string& name = contact.gameObject().name();
    if (name == ObjectNames::LowerLegL || name == ObjectNames::LowerLegR) invoke("FallTheRocks", kFallDelay);
}

void Rock_Fall::FallTheRocks() {
    // A rock without a body is left as it is.
    if (engine::Rigidbody2D* body = getComponent<engine::Rigidbody2D>()) body->setBodyType(engine::BodyType::Dynamic);
}
