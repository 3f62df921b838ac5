/*
 * Fetches the object's own body and collider on awake, then on every update stores in isSticked
 * whether the probe circle touches a wall layer.
 */
#include "game/ragdoll/wallControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

const auto wallControlRegistration = engine::registerComponent<wallControl>("wallControl")
                                         .field("isActiveGroundDetection", &wallControl::isActiveGroundDetection)
                                         .field("wallLayer", &wallControl::wallLayer)
                                         .field("groundCheckOriginOffset", &wallControl::groundCheckOriginOffset)
                                         .field("groundCheckRadius", &wallControl::groundCheckRadius)
                                         .field("isSticked", &wallControl::isSticked)
                                         .field("isGizmos", &wallControl::isGizmos)
                                         .field("rigidbody", &wallControl::rigidbody);

}  // namespace

void wallControl::awake() {
    // Replaces whatever body was loaded into the registered field.
    rigidbody = getComponent<engine::Rigidbody2D>();
    collider = getComponent<engine::Collider2D>();
}

void wallControl::update() { isSticked = testWall(); }

bool wallControl::testWall() {
    const engine::Collider2D* own = collider.get();
    // A missing collider, a disabled sensor or an empty layer mask reads as no wall, so isSticked
    // falls back to false on the next update instead of keeping its last value.
    if (!own || !isActiveGroundDetection || wallLayer.empty()) return false;
    return probe_.touches(*own, groundCheckOriginOffset, groundCheckRadius, wallLayer);
}
