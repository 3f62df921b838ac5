#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/data/Template.h"
#include "engine/input/ActionContext.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/ragdoll/HandSlot.h"
#include "game/ragdoll/RagdollLimb.h"

namespace engine {
class AudioSource;
class FeedbackPlayer;
class GameObject;
class PlayerInput;
class Rigidbody2D;
}  // namespace engine

class FollowMouse;

namespace Flopkins {

class Flopkin;

// Turns a human player's input into the movement of one ragdoll fighter:
// sets the centre body's horizontal speed directly, jumps with one impulse
// on it, changes every limb's gravity by the phase of the jump, brakes all
// limbs when the input reverses, and in the two-player mode fires the held
// gun whenever the line to the opponent's body is clear. Until the match
// sets `startFight` it only tells which half of the arena it stands on.
class FlopkinController : public engine::Component {
public:
    bool inSecondJump = false;
    engine::Ref<engine::Rigidbody2D> hips;
    engine::Ref<engine::PlayerInput> _inputSystem;
    int waitint = 0;
    bool _waitBool = false;
    engine::Ref<engine::FeedbackPlayer> hitPlayer;
    int whatside = 1;
    bool startFight = false;
    int whatPlayer = 0;
    int m_ManyPlayer = 1;
    engine::Ref<engine::GameObject> _enemy;
    engine::LayerMask enemyLayerMask;
    // The last line of fire; its shape pointers are only good in the frame of the cast.
    engine::RaycastHit2D gunhit;
    bool isSecondJump = false;
    bool isFirstJump = true;
    float lerpRot = 0.0f;
    int movementSpeed = 18;
    engine::Ref<engine::GameObject> meleeweapon;
    engine::Ref<engine::AudioSource> audioSource;
    std::string meleeaudio;
    bool canmelee = false;
    int movementLerpFactor = 25;
    int jumpMovementSpeed = 8;
    float jumpDelay = 0.75f;
    float lastJumpTime = 0.0f;
    int jumpForce = 200;
    float jumpGravityScale = 2.0f;
    float fallGravityScale = 2.0f;
    float groundGravityScale = 0.5f;
    bool isRemoveYVelocityBeforeJumping = true;
    bool isRemoveXVelocityBeforeDirectionSwitch = true;
    engine::Ref<HandSlot> interact;
    engine::Ref<engine::Rigidbody2D> rb2;
    engine::Ref<FollowMouse> followMouse;
    float punchcounter = 0.3f;
    float punchcounterreturn = 0.0f;
    float punchforce = 0.0f;
    engine::Ref<RagdollLimb> groundlimb;
    bool isSmootherWalking = false;
    engine::Ref<engine::GameObject> thisbody;
    engine::TemplateRef walkparticle;
    engine::TemplateRef punchparticle;
    engine::Ref<engine::GameObject> armtransform;
    engine::Ref<engine::GameObject> feet;
    float particlecounter = 0.0f;
    float particlecounterreturn = 0.0f;
    bool jumpparticlebool = false;
    bool usejumpparticle = false;
    engine::TemplateRef jumpparticle;
    engine::Ref<engine::GameObject> jumpparticletransform;
    engine::Ref<Flopkin> creature;
    engine::Vec2 moveVector;
    bool isDead = false;
    engine::Vec2 horizontalMove;
    float speed = 0.0f;
    engine::Ref<engine::Rigidbody2D> centerOfMass;
    float seconjumpDelay = 0.75f;
    bool canSecondJump = false;
    bool secondJump = false;
    bool insecondPress = false;

    void OnMove(const engine::ActionContext& context);
    void OnJump(const engine::ActionContext& context);
    void Jump();
    void SideControl();
    void WaitCounter();
    void UpdateAnimations();
    void walkparticleinitiate();
    void punchparticleinitiate();
    // Listener targets a scene may connect; the fighter does nothing on them.
    void kick() {}
    void OnRagdollLimbCollisionEnter2D(RagdollLimb&, const engine::Collision2D&) {}
    void OnRagdollLimbCollisionExit2D(RagdollLimb&, const engine::Collision2D&) {}
    void OnRagdollLimbTriggerEnter2D(RagdollLimb&, engine::Collider2D&) {}
    void OnRagdollLimbTriggerExit2D(RagdollLimb&, engine::Collider2D&) {}

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    bool creatureGrounded() const;
    void findEnemy();
    void listenToInput();
    void countDownTimers();
    void autoFire();
    void armSecondJump();
    void smoothWalking();
    void applyJumpGravity(bool grounded);
    void setJumpPhaseGravity(engine::Rigidbody2D& body);
    void spawnLandingDust();
    void brakeOnDirectionSwitch(const engine::Rigidbody2D& centre);
    void drive(engine::Rigidbody2D& centre);
    // No limb rises faster than the platform the fighter stands on.
    void keepOnCarrier(float carrierRise);
    void jumps(bool grounded);
    bool jumpDelayOver(float delay) const;
    // The jump step: clears vertical speeds, then the impulse on the centre.
    void jump();
    void clearVerticalSpeeds(const engine::Rigidbody2D& centre);
    void jumpImpulse(engine::Rigidbody2D& centre);
    void spawnWalkDustIf(bool moving);
};

}  // namespace Flopkins
