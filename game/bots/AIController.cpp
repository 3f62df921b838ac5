/*
 * Each frame update() casts two probes and, when one meets a step, raises _isObstacle and writes
 * the walking command in _moveVector. Each physics step fixedUpdate() turns that command into
 * velocity on the centre-of-mass body and then, while no obstacle was seen, aims the command at
 * the target again. Nothing here lowers _isObstacle, so the first step seen ends the aiming. Move,
 * Jump and the stop methods write the same command, so the last writer before a physics step wins.
 */
#include "game/bots/AIController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/Tags.h"
#include "game/ragdoll/Flopkin.h"
#include "game/ragdoll/RagdollLimb.h"
#include "game/weapons/Gun.h"

using engine::Vec2;

namespace {

constexpr float kRayLength = 2.0f;

// The hit is tested first because a ray that met nothing has no collider to read a tag from.
bool hitsStep(const engine::RaycastHit2D& hit) { return hit && hit.collider->gameObject().compareTag(Tags::Step); }

}  // namespace

const bool AIController::registered_ = [] {
    using R = engine::Ref<engine::GameObject>;
    // Members inherited from WeaponSearchBot are cast, since a pointer to one has the base class's
    // member type and the registration is for AIController.
    engine::registerComponent<AIController>("AIController")
        .field("_targetEnemy", &AIController::_targetEnemy)
        .field("_horizontalMove", &AIController::_horizontalMove)
        .field("_moveVector", &AIController::_moveVector)
        .field("_CenterOfMassBody", &AIController::_CenterOfMassBody)
        .field("_bodyTransform", static_cast<R AIController::*>(&AIController::_bodyTransform))
        .field("_creatureBot", &AIController::_creatureBot)
        .field("_targetGunScript", static_cast<engine::Ref<Gun> AIController::*>(&AIController::_targetGunScript))
        .field("_equipables", static_cast<std::vector<R> AIController::*>(&AIController::_equipables))
        .field("_targetWeapon", static_cast<R AIController::*>(&AIController::_targetWeapon))
        .field("_handWeapon", static_cast<R AIController::*>(&AIController::_handWeapon))
        .field("_inWork", static_cast<bool AIController::*>(&AIController::_inWork))
        .field("_inMoveWeapon", static_cast<bool AIController::*>(&AIController::_inMoveWeapon))
        .field("_hasWeapon", static_cast<bool AIController::*>(&AIController::_hasWeapon))
        .field("_isObstacle", &AIController::_isObstacle)
        .field("_moveFloat", &AIController::_moveFloat)
        .field("_movementSpeed", &AIController::_movementSpeed)
        .field("_inAirSpeed", &AIController::_inAirSpeed)
        .field("_speed", &AIController::_speed)
        .field("_movementLerp", &AIController::_movementLerp)
        .field("_isDead", &AIController::_isDead)
        .op("Move", &AIController::Move)
        .op("Jump", &AIController::Jump)
        .op("StopMove", &AIController::StopMove)
        .op("StopMoveWeapon", &AIController::StopMoveWeapon)
        .op("CheckControl", &AIController::CheckControl)
        .op("SendRays", &AIController::SendRays);
    return true;
}();

void AIController::start() {
    // Without this component fixedUpdate() treats the bot as airborne and finds no body to push.
    _creatureBot = getComponent<Flopkins::Flopkin>();
    startFinder();
}

Vec2 AIController::bodyPosition() const { return (_bodyTransform ? *_bodyTransform : gameObject()).transform().position(); }

void AIController::update() {
    SendRays();
    if (hitsStep(_leftHit)) {
        _isObstacle = true;
        _moveVector.x = -_moveFloat;
    }
    if (hitsStep(_upHit)) {
        _isObstacle = true;
        _moveVector.y = -_moveFloat;
    }
}

// The rays start inside the creature's own body, so its own layer is left
// out of the default ones: otherwise they would stop there every time.
void AIController::SendRays() {
    const Vec2 from = bodyPosition();
    engine::LayerMask mask = engine::LayerMask::defaultQuery();
    // Clears a single bit: layer 8 removes 1u << 8 = 256 from the mask.
    if (_bodyTransform) mask.bits &= ~(1u << unsigned(_bodyTransform->layer()));
    _leftHit = engine::Physics2D::raycast(from, {-1.0f, 0.0f}, kRayLength, mask);
    _upHit = engine::Physics2D::raycast(from, {0.0f, 1.0f}, kRayLength, mask);
}

void AIController::fixedUpdate() {
    // Copied before the aiming below, so a change of direction reaches the velocity one physics
    // step later.
    _horizontalMove = _moveVector;
    const bool grounded = _creatureBot && _creatureBot->isGrounded;
    _speed = grounded ? _movementSpeed : _inAirSpeed;
    const RagdollLimb* centre = _creatureBot ? _creatureBot->centerOfMass.get() : nullptr;
    _CenterOfMassBody = centre ? centre->rigidbody : nullptr;
    // A target exactly above counts as not to the right: the bot walks left.
    if (!_isObstacle && _targetEnemy)
        _moveVector.x = _targetEnemy->transform().position().x > bodyPosition().x ? _moveFloat : -_moveFloat;
    // Stands after the aiming, so the command stays current even when no velocity is written.
    if (_isDead || !_CenterOfMassBody) return;
    const Vec2 v = _CenterOfMassBody->velocity();
    // With a step of 0.02 and _movementLerp 10, t is 0.2: from rest, at speed 5 and command 1, x
    // becomes 1. The clamp keeps a large factor from overshooting.
    const float t = engine::math::clamp01(engine::Time::deltaTime() * float(_movementLerp));
    // The goal's y is the present v.y, so falling and jumping speed pass through unchanged.
    _CenterOfMassBody->setVelocity(v + (Vec2{_speed * _horizontalMove.x, v.y} - v) * t);
}

void AIController::Move(float f) { _moveVector.x = f; }

void AIController::Jump(float f) { _moveVector.y = f; }

void AIController::StopMove() { _moveVector.x = 0.0f; }

void AIController::StopMoveWeapon() { _inMoveWeapon = false; }

void AIController::CheckControl() {
    // Only the horizontal command is dropped before the base check; y keeps its value.
    _moveVector.x = 0.0f;
    WeaponSearchBot::CheckControl();
}

void AIController::onArmed() { _inMoveWeapon = false; }
