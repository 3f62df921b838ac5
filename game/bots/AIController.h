#pragma once
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/bots/WeaponSearchBot.h"

namespace engine {
class Rigidbody2D;
}
namespace Flopkins {
class Flopkin;
}

// A ragdoll creature that chases `_targetEnemy`: every physics step it
// pulls the centre-of-mass limb's horizontal velocity toward the walking
// command, which points at the target until a "Step" obstacle to its left
// or above is seen; from then on only those probes write the command. It
// runs the weapon search too, without walking to the weapon.
class AIController : public WeaponSearchBot {
public:
    engine::Ref<engine::GameObject> _targetEnemy;

private:
    engine::Vec2 _horizontalMove;
    engine::Vec2 _moveVector;

public:
    engine::Ref<engine::Rigidbody2D> _CenterOfMassBody;

private:
    engine::Ref<Flopkins::Flopkin> _creatureBot;

public:
    bool _isObstacle = false;

private:
    float _moveFloat = 0.0f;
    float _movementSpeed = 0.0f;
    float _inAirSpeed = 0.0f;
    float _speed = 0.0f;
    int _movementLerp = 0;
    // Raw shape pointers, refreshed every frame before they are read.
    engine::RaycastHit2D _leftHit;
    engine::RaycastHit2D _upHit;

public:
    bool _isDead = false;

    void Move(float f);
    void Jump(float f);
    void StopMove();
    void StopMoveWeapon();
    void CheckControl() override;
    void SendRays();
    engine::Vec2 moveVector() const { return _moveVector; }

    void start() override;
    void update() override;
    void fixedUpdate() override;

protected:
    void onArmed() override;

private:
    static const bool registered_;
    engine::Vec2 bodyPosition() const;
};
