#include "game/ragdoll/ContactProbe.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

engine::Collider2D* ContactProbe::touched() const { return touched_.get(); }

bool ContactProbe::touches(const engine::Collider2D& own, engine::Vec2 offset, float radius, engine::LayerMask mask) {
    const engine::Vec2 centre = own.bounds().center() + engine::Vec2::rotate(offset, own.transform().rotation());
    engine::Physics2D::overlapCircleAll(centre, radius, mask, hits_);
    touched_.reset();
    for (engine::Collider2D* hit : hits_) {
        if (hit == &own || engine::Physics2D::getIgnoreCollision(*hit, own)) continue;
        touched_ = hit;
        return true;
    }
    return false;
}
