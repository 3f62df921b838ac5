#pragma once
#include <span>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/bots/HazardZone.h"
#include "game/bots/StuckWatch.h"
#include "game/bots/TriggerDiscipline.h"
#include "game/weapons/ArmedBotBrain.h"

namespace engine {
class Animator;
class FeedbackPlayer;
class GameObject;
class Rigidbody2D;
}  // namespace engine
namespace Flopkins {
class Flopkin;
class FlopkinController;
}  // namespace Flopkins
class Gun;
class Interact;
class PlayerHealth;

// The duel bot's brain, on the bot fighter's top object. It works like a
// virtual game pad: the decision steps (every frame and a few routines)
// write the command `moveVector` (x walks, y > 0 asks for a jump), and the
// physics step turns it into motion the way the player's controller does.
// Unarmed it walks to the nearest free weapon that lies in no hazard
// (`HazardZone`); armed it keeps a distance band to player one's body and
// fires while the body is in sight and its gun points at him
// (`TriggerDiscipline`).
// Jump triggers and wall assists of the arena push it and overwrite its
// commands between its own steps; a lift that holds its walking holds it
// until the next physics step. A watchdog (`StuckWatch`) takes over
// the walking for a short recovery move when the bot makes no progress
// toward its target for a while.
class aiControl : public ArmedBotBrain {
public:
    engine::Ref<engine::FeedbackPlayer> hitBot;
    float followMultiplier = 0.8f;
    float movefloat = 1.0f;
    float jumpFloat = 0.0f;
    float whatisRay = 0.0f;
    float minGunDistance = 0.0f;
    float maxGunDistance = 0.0f;
    engine::Ref<Flopkins::FlopkinController> playercontroller;

private:
    engine::Ref<Gun> weaponScript;

public:
    bool inWork = false;
    engine::Ref<engine::GameObject> enemyBody;
    float groundRayLength = 0.0f;
    bool goUp = false;

private:
    float whatMoveX = 1.0f;

public:
    engine::Ref<Interact> ınteract;

private:
    // Hit records hold raw shape pointers: they are refreshed before
    // anything reads them (the side ones by the frame's update only until
    // the first dash reads them, then by their reader) and cleared when the
    // bot dies.
    engine::RaycastHit2D topHit;
    engine::RaycastHit2D rightHit;
    engine::RaycastHit2D leftHit;
    engine::RaycastHit2D groundHit;
    engine::RaycastHit2D forwardHit;
    engine::RaycastHit2D gunHit;

public:
    engine::LayerMask raycastLayerMask;
    engine::LayerMask enemySightLayerMask;
    engine::Ref<engine::GameObject> bodyTransform;
    engine::Ref<engine::GameObject> topRayStartTransform;
    engine::Ref<engine::GameObject> RayRight;
    engine::Ref<engine::GameObject> RayLeft;
    engine::Ref<engine::GameObject> jumpRPos;
    engine::Ref<engine::GameObject> jumpLPos;
    engine::Ref<engine::GameObject> groundPos;
    bool inJump = false;
    float jumpDelay = 0.75f;

private:
    float speed = 0.0f;

public:
    engine::Vec2 moveVector;
    float lerpRot = 0.0f;
    engine::Ref<engine::Rigidbody2D> centerOfMass;
    engine::Ref<engine::GameObject> meleeweapon;
    bool inmoveWeapon = false;
    bool inmoveEnemy = false;
    bool dead = false;
    engine::Vec2 horizontalMove;

private:
    engine::Ref<Flopkins::Flopkin> creature;

public:
    float movementSpeed = 2.5f;
    int jumpMovementSpeed = 8;
    float groundGravityScale = 0.5f;
    float jumpGravityScale = 2.0f;
    float stickfallGravityScale = 2.0f;
    float fallGravityScale = 2.0f;
    int movementLerpFactor = 25;
    int stickJumpForce = 200;
    int jumpForce = 200;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlayerHealth> enemyHealth;
    float punchcounter = 0.3f;
    bool canmelee = false;

private:
    float lastJumpTime = 0.0f;
    engine::RoutineHandle weaponCor;
    engine::RoutineHandle weaponCheck;
    engine::RoutineHandle jumpCor;
    engine::RoutineHandle stopCorWeapon;
    engine::RoutineHandle stopCorEnemy;

public:
    bool hasWeapon = false;
    // Pooled: a new round's bot refills it without the heap.
    engine::PoolVector<engine::Ref<engine::GameObject>> equipables;
    engine::Ref<engine::GameObject> targetWeapon;
    engine::Ref<engine::GameObject> targetEnemy;
    engine::Ref<Flopkins::FlopkinController> enemyController;

private:
    engine::Ref<engine::GameObject> handWeapon;

public:
    engine::Ref<Gun> targetGunScript;
    float disX = 0.0f;
    float disY = 0.0f;
    float seconjumpDelay = 0.75f;
    bool canSecondJump = false;
    bool secondJump = false;
    bool insecondPress = false;
    bool isRemoveYVelocityBeforeJumping = true;
    engine::Ref<engine::GameObject> nextTop;

private:
    bool checkGround = false;
    bool checkStop = false;

public:
    bool keepAway = false;
    bool inAir = false;

    void run();
    void checkMoveDirection();
    void Move(float x);
    void Jump(float y);
    void StopMove();
    void CheckControl();
    void stopMoveWeapon();
    engine::Routine weaponFinder();
    engine::Routine weaponChecker();
    engine::GameObject* GetClosestWeapon(std::span<const engine::Ref<engine::GameObject>> weapons) const;
    void sendRay();
    bool topRay() const;
    bool rightRay();
    bool leftRay();
    void checkObstacleForWeapon();
    void checkObstacleForEnemy();
    engine::Routine stopCorotWeapon();
    engine::Routine stopCorotEnemy();
    engine::Routine jumpCorot();
    void FireAtSight();
    void followEnemy();
    void keepDistance();
    void destroyGun() override;
    void Dead() override;
    void setHasWeapon(bool armed) override { hasWeapon = armed; }
    bool wantsUp() const override { return goUp; }
    void setWantsUp(bool up) override { goUp = up; }
    bool targetBelow() const override;
    void stopWalking() override { moveVector.x = 0.0f; }
    void holdWalking() override {
        moveVector.x = 0.0f;
        walkingHeld_ = true;
    }
    void setInAir(bool carried) override { inAir = carried; }
    engine::Rigidbody2D* centreOfMass() const override;

    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    static const bool registered_;

    engine::Vec2 bodyPosition() const;
    void startWeaponFinder();
    void collectFreeWeapons();
    bool inHazard(const engine::GameObject& weapon) const;
    void walkTowardWeapon();
    void walkAwayFromOpponent();
    void goForWeapon();
    void measureDistances();
    void recoverWhenStuck();
    void emitRecovery(const StuckWatch::Steer& steer) const;
    void castTopRay();
    void castSideRays();
    bool sideRay(const engine::RaycastHit2D& hit);
    bool blockedAhead();
    void clearHits();
    bool gunPointsAtOpponent(const engine::GameObject& muzzle) const;
    void holdBand(float distance);
    void shootHeldGun();
    void applyGravity(bool grounded);
    void setLimbGravity(engine::Rigidbody2D& limb, bool grounded);
    void wallJump(engine::Rigidbody2D& limb, float direction);
    void walk();
    void jumps(bool grounded);
    bool jumpDelayOver(float delay) const;
    void jump();

    // Scratch for the tag search, shared (main thread, read at once) so it
    // keeps its room across rounds.
    inline static std::vector<engine::GameObject*> tagged_;
    engine::Ref<PlayerHealth> opponentHealth_;
    bool walkingHeld_ = false;
    // The first dash reads the side rays of the frame it runs in; the long
    // side casts are made every frame only until then.
    bool dashPending_ = false;
    StuckWatch stuckWatch_;
    TriggerDiscipline triggerDiscipline_;
    HazardZone hazards_;
};
