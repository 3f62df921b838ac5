/*
 * Finds the shapes in a circle around the object and gives an outward impulse to the bodies of the
 * ragdoll centres among them.
 */
#include "game/weapons/Explosion.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/ragdoll/RagdollLimb.h"

namespace {

const auto explosionRegistration = engine::registerComponent<Explosion>("Explosion")
                                       .field("explosionRadius", &Explosion::explosionRadius)
                                       .field("explosionForce", &Explosion::explosionForce)
                                       .op("explode", &Explosion::explode);

}  // namespace

void Explosion::OnExplode(const engine::ActionContext& context) {
    // Other phases of the same input are ignored, so one press explodes once.
    if (context.started()) explode();
}

void Explosion::explode() {
    const engine::Vec2 p = transform().position();
    engine::Physics2D::overlapCircleAll(p, explosionRadius, engine::LayerMask::defaultQuery(), hits_);
    for (engine::Collider2D* shape : hits_) {
        RagdollLimb* limb = shape->gameObject().getComponent<RagdollLimb>();
        if (!limb || !limb->isCenterOfRagdoll || !limb->rigidbody) continue;
        const engine::Vec2 c = limb->transform().position();
        // A centre 1.5 to the right with a force of 100 gets an impulse of 150 to the right; one
        // exactly at the middle gets none.
        limb->rigidbody->addForce((c - p) * explosionForce, engine::ForceMode2D::Impulse);
    }
}
