/*
 * Runs one circle test and keeps its result, so that a caller can ask touched() for the shape
 * after touches(); each test replaces the result before it.
 */
#include "game/ragdoll/ContactProbe.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

engine::Collider2D* ContactProbe::touched() const { return touched_.get(); }

bool ContactProbe::touches(const engine::Collider2D& own, engine::Vec2 offset, float radius, engine::LayerMask mask) {
    const engine::Vec2 centre = own.bounds().center() + engine::Vec2::rotate(offset, own.transform().rotation());
    engine::Collider2D* hit = engine::Physics2D::overlapCircleApartFrom(own, centre, radius, mask);
    touched_.reset();
    if (hit) touched_ = hit;
    return hit != nullptr;
}
