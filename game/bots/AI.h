#pragma once
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/bots/AIShapeNames.h"
#include "game/ragdoll/LimbContactBrain.h"

namespace engine {
class Animator;
class GameObject;
class Rigidbody2D;
}  // namespace engine
namespace Flopkins {
class Flopkin;
}
class Gun;
class Interact;
class PlayerHealth;
class RagdollLimb;
class twoPlayerGameManagement;

// The duel bot's first brain, on the bot fighter's top object beside its
// creature, health and hand. It drives the body itself: it pulls the
// centre-of-mass limb toward a walking speed, hops with an upward impulse
// when its legs allow, points the weapon arm the way it walks and fires
// when player one's body is in sight. It sees the arena through short
// probe rays and recognises hazards and walls by their object names; most
// choices are random draws. Its decision pass runs twice every physics
// step. No other component calls it.
class AI : public LimbContactBrain {
private:
    engine::Ref<Flopkins::Flopkin> creature;

public:
    float movementSpeed = 2.5f;  // world units per second
    int movementLerpFactor = 25;
    int jumpForce = 200;
    engine::Ref<engine::GameObject> raycastobject;
    engine::Ref<engine::GameObject> thisBody;
    std::vector<engine::Ref<engine::GameObject>> equipables;
    std::vector<engine::Ref<engine::GameObject>> equippableWeaponPositions;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<Interact> ınteract;
    bool enemyattack = false;
    float stopdist = 5.0f;
    engine::Ref<engine::GameObject> bodytransform;
    bool moverightbool = false;
    bool moveleftbool = false;

private:
    engine::Ref<RagdollLimb> ragdollLimb;

public:
    engine::Ref<engine::Animator> animator;
    float jumpcounter = 4.0f;  // seconds
    engine::Ref<engine::GameObject> leg1;
    engine::Ref<engine::GameObject> leg2;
    int whichtarget = 0;
    int whicequipable = 0;
    // The bot's own health, whatever the name says.
    engine::Ref<PlayerHealth> enemyHealth;
    std::vector<engine::Ref<engine::GameObject>> targets;
    std::string newtargetname;
    bool attacktrue = false;
    int runhp = 40;
    bool iscolliding = false;
    bool targetreached = false;
    engine::Ref<twoPlayerGameManagement> gameManagement;
    bool isDead = false;

private:
    float abovecollisiontimer = 0.0f;

public:
    bool hasWeapon = false;
    engine::Ref<engine::GameObject> enemyBody;

private:
    float oldPosition = 0.0f;
    // Raw shape pointers: refreshed by every decision pass before they are read.
    engine::RaycastHit2D hitUP;
    engine::RaycastHit2D hitDown;

public:
    engine::Ref<engine::GameObject> closestWeapon;
    engine::LayerMask enemySightLayerMask;
    // The layers the probes leave out.
    engine::LayerMask raycastLayerMask;

private:
    float timer = 0.0f;

public:
    std::vector<engine::Ref<engine::GameObject>> equippablesOnGround;

    void newtarget();
    void settarget();
    void newequipable();
    engine::GameObject* GetClosestWeapon(const std::vector<engine::Ref<engine::GameObject>>& weapons);
    engine::GameObject* GetClosestWeaponOnGround(const std::vector<engine::Ref<engine::GameObject>>& weapons);
    void jump();
    engine::Routine JumpToRight(float time);
    engine::Routine JumpToLeft(float time);
    void FireAtSight();
    void OnAim();
    void OnAttack();
    void moveleft();
    void moveright();
    void UpdateAnimations();
    bool WeaponIsLeft() const;
    bool WeaponIsRight() const;
    bool WeaponIsAbove() const;
    bool WeaponIsBelow() const;
    bool PlayerIsAbove() const;
    bool PlayerIsBelow() const;
    bool PlayerIsLeft() const;
    bool PlayerIsRight() const;
    bool RayCollidingAbove();
    bool RayCollidingBelow() const;
    void MoveToTarget();
    void RunAwayFromPlayer();
    void RunAwayFromTrap();

    void setColliding(bool colliding) override { iscolliding = colliding; }

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    static const bool registered_;

    engine::Vec2 bodyPosition() const;
    // Needs enemyBody.
    engine::Vec2 opponentPosition() const;
    engine::Vec2 direction(engine::Vec2 local) const;
    bool grounded() const;
    struct LegLimb;
    bool legGrounded(const engine::Ref<engine::GameObject>& leg, LegLimb& cached) const;
    void jumpAttempt(float threshold, int low, int high);
    void keepGoing();
    void walk(float targetSpeed);
    void castProbes();
    void decide();
    void moveToTarget();
    void fleeTraps();
    void rightProbe();
    void leftProbe();
    void upProbe();
    void downProbe();
    void lookForWeapon();
    void climbToWeapon();
    void fight();
    struct Probe;
    void fleeTrapOnLeft(const Probe& probe);
    void fleeTrapOnRight(const Probe& probe);
    Gun* ownGun();
    const engine::RaycastHit2D& sightLine(const Gun& gun);
    engine::Routine jumpSideways(float time, float side);
    void collectTargets();
    int level() const;

    // A probe's hit and what the hit shape's name is to the bot.
    struct Probe {
        engine::RaycastHit2D hit;
        uint32_t kinds = 0;
    };
    // The probes, cast once per physics step: nothing the brain does within
    // a step moves a body or a shape. The short upward probe is the part of
    // the long one within its length.
    struct ProbeHits {
        Probe right, left, up, upLong, down;
    };
    ProbeHits probes_;
    AIShapeNames shapeNames_;
    // The line of sight, cast at most once per physics step.
    engine::RaycastHit2D sight_;
    bool sightCast_ = false;
    bool inStep_ = false;
    engine::Vec2 stepBody_, stepOpponent_;
    // The gun on the bot or below it, found again when the held item changes.
    engine::Ref<engine::GameObject> gunHeldItem_;
    engine::Ref<Gun> gun_;
    struct LegLimb {
        engine::Ref<engine::GameObject> leg;
        engine::Ref<RagdollLimb> limb;
    };
    LegLimb leg1Limb_, leg2Limb_;
    std::vector<engine::GameObject*> tagged_;
    int walkRightId_ = -1;
    int walkLeftId_ = -1;
};
