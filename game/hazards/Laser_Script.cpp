/*
 * Casts a ray each frame to find what the laser meets, stretches a two-point line to it and hurts
 * a fighter caught there. The first cast, from the laser's own position, decides whether there is
 * anything to hit; the second, from the fire point, supplies the hit used for drawing and damage.
 * Both go along the laser's right axis, and a miss in either leads to the clear beam.
 */
#include "game/hazards/Laser_Script.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/common/SceneLookup.h"
#include "game/common/Tags.h"
#include "game/health/PlayerHealth.h"

const bool Laser_Script::registered_ = [] {
    engine::registerComponent<Laser_Script>("Laser_Script")
        .field("defDistanceRay", &Laser_Script::defDistanceRay)
        .field("laserFirePoint", &Laser_Script::laserFirePoint)
        .field("_lineRenderer", &Laser_Script::_lineRenderer);
    return true;
}();

void Laser_Script::awake() { _transform = &transform(); }

void Laser_Script::update() {
    engine::GameObject* firePoint = laserFirePoint.get();
    if (!firePoint) return;
    const engine::Vec2 direction = _transform->right();
    // Only whether this cast hits matters; its hit point is dropped, since the beam has to start
    // at the fire point.
    if (!engine::Physics2D::raycast(_transform->position(), direction)) {
        drawClear(firePoint->transform());
        return;
    }
    const engine::RaycastHit2D hit = engine::Physics2D::raycast(firePoint->transform().position(), direction);
    // The fire point can stand past what the laser itself sees.
    if (!hit) {
        drawClear(firePoint->transform());
        return;
    }
    // Drawn before the tag check, so walls and other objects also stop the beam without taking
    // damage.
    draw(firePoint->transform().position(), hit.point);
    engine::GameObject& shape = hit.collider->gameObject();
    if (!shape.compareTag(Tags::BodyPlayer) && !shape.compareTag(Tags::Player)) return;
    if (PlayerHealth* health = SceneLookup::fromLimbOwner<PlayerHealth>(shape)) {
        health->blame("laser");
        health->takeDamagePunch();
    }
}

void Laser_Script::drawClear(const engine::Transform& firePoint) {
    // With the fire point at (2, 1) facing (1, 0) and a distance of 100, the beam ends at (102,
    // 1).
    draw(firePoint.position(), firePoint.position() + firePoint.right() * defDistanceRay);
}

void Laser_Script::draw(engine::Vec2 from, engine::Vec2 to) {
    engine::LineRenderer* line = _lineRenderer.get();
    if (!line) return;
    line->setPosition(0, from);
    line->setPosition(1, to);
}
