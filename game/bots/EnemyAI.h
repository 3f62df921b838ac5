#pragma once
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/nav/NavPath.h"
#include "game/bots/WeaponSearchBot.h"

namespace engine {
class Rigidbody2D;
class Seeker;
}  // namespace engine
namespace Flopkins {
class Flopkin;
}

// A single rigid body that follows paths to `_target`: it asks the Seeker
// on its object for a path every 0.5 s (only while none is pending) and
// every frame pushes the body toward the next waypoint with a continuous
// force. It runs the weapon search too and, once armed, heads for `_enemy`.
class EnemyAI : public WeaponSearchBot {
public:
    float _speed = 200.0f;
    float nextWaypointDistance = 3.0f;  // world units

private:
    engine::NavPath _path;
    bool hasPath_ = false;
    int _currentWaypoint = 0;
    bool reachedEndOfPath = false;
    engine::Ref<engine::Seeker> _seeker;
    engine::Ref<engine::Rigidbody2D> _rb;

public:
    engine::Ref<engine::GameObject> _target;
    engine::Ref<engine::GameObject> _enemy;
    engine::Vec2 _horizontalMove;

private:
    engine::Ref<Flopkins::Flopkin> _creatureBot;

public:
    void UpdatePath();
    void OnPathComplete(const engine::NavPath& p);
    int currentWaypoint() const { return _currentWaypoint; }
    bool atEndOfPath() const { return reachedEndOfPath; }

    void start() override;
    void update() override;

protected:
    void onArmed() override;

private:
    static const bool registered_;
};
