/*
 * Steers one body along waypoints with two loops that share the stored path. A repeating call asks
 * the seeker for a new path, whose completion replaces the old one and resets the waypoint index;
 * update pushes toward the current waypoint and moves the index on. Until a first path arrives,
 * update does nothing.
 */
#include "game/bots/EnemyAI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/ragdoll/Flopkin.h"
#include "game/weapons/Gun.h"

namespace {

constexpr float kRepathSeconds = 0.5f;
constexpr float kZeroLength = 1e-5f;

}  // namespace

const bool EnemyAI::registered_ = [] {
    using R = engine::Ref<engine::GameObject>;
    // Members inherited from the weapon search have a base class's member pointer type, so they
    // are cast to EnemyAI's.
    engine::registerComponent<EnemyAI>("EnemyAI")
        .field("_speed", &EnemyAI::_speed)
        .field("nextWaypointDistance", &EnemyAI::nextWaypointDistance)
        .field("_currentWaypoint", &EnemyAI::_currentWaypoint)
        .field("reachedEndOfPath", &EnemyAI::reachedEndOfPath)
        .field("_target", &EnemyAI::_target)
        .field("_enemy", &EnemyAI::_enemy)
        .field("_horizontalMove", &EnemyAI::_horizontalMove)
        .field("_bodyTransform", static_cast<R EnemyAI::*>(&EnemyAI::_bodyTransform))
        .field("_creatureBot", &EnemyAI::_creatureBot)
        .field("_targetGunScript", static_cast<engine::Ref<Gun> EnemyAI::*>(&EnemyAI::_targetGunScript))
        .field("_equipables", static_cast<std::vector<R> EnemyAI::*>(&EnemyAI::_equipables))
        .field("_targetWeapon", static_cast<R EnemyAI::*>(&EnemyAI::_targetWeapon))
        .field("_handWeapon", static_cast<R EnemyAI::*>(&EnemyAI::_handWeapon))
        .field("_inWork", static_cast<bool EnemyAI::*>(&EnemyAI::_inWork))
        .field("_inMoveWeapon", static_cast<bool EnemyAI::*>(&EnemyAI::_inMoveWeapon))
        .field("_hasWeapon", static_cast<bool EnemyAI::*>(&EnemyAI::_hasWeapon))
        .op("UpdatePath", &EnemyAI::UpdatePath)
        .op("CheckControl", &EnemyAI::CheckControl);
    return true;
}();

void EnemyAI::start() {
    _seeker = getComponent<engine::Seeker>();
    _rb = getComponent<engine::Rigidbody2D>();
    startFinder();
    // UpdatePath is named by string here and as an op in the registration, so the two must change
    // together.
    invokeRepeating("UpdatePath", 0.0f, kRepathSeconds);
}

// A request while one is pending is skipped; the next try comes 0.5 s later.
void EnemyAI::UpdatePath() {
    if (!_seeker || !_rb || !_target || !_seeker->IsDone()) return;
    // The result may come after this component is gone; the reference then reads empty and the
    // callback does nothing.
    engine::Ref<EnemyAI> self(this);
    _seeker->StartPath(_rb->position(), _target->transform().position(), [self](const engine::NavPath& p) {
        if (self) self->OnPathComplete(p);
    });
}

// A failed path is ignored: the previous one stays in use.
void EnemyAI::OnPathComplete(const engine::NavPath& p) {
    if (p.error) return;
    _path = p;
    hasPath_ = true;
    _currentWaypoint = 0;
}

void EnemyAI::update() {
    if (!hasPath_ || !_rb) return;
    // Past the last waypoint, or with an empty path, no force is applied until a new path resets
    // the index.
    if (_currentWaypoint >= int(_path.vectorPath.size())) {
        reachedEndOfPath = true;
        return;
    }
    reachedEndOfPath = false;
    const engine::Vec2 waypoint = _path.vectorPath[size_t(_currentWaypoint)];
    const engine::Vec2 offset = waypoint - _rb->position();
    const float length = offset.magnitude();
    // A body standing on its waypoint gets no direction instead of a division by zero.
    const engine::Vec2 direction = length > kZeroLength ? offset * (1.0f / length) : engine::Vec2{};
    // With _speed 200 and a frame of 0.02 s the force is 4.
    _rb->addForce(direction * (_speed * engine::Time::deltaTime()), engine::ForceMode2D::Force);
    // The index moves by one waypoint per frame at most, even if several lie within reach.
    if (engine::Vec2::distance(_rb->position(), waypoint) < nextWaypointDistance) ++_currentWaypoint;
}

// Takes effect with the next path request; until then the body follows the path it has.
void EnemyAI::onArmed() { _target = _enemy; }
