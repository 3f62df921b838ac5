#pragma once
#include <string>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"
#include "game/weapons/EnemyAttackBrain.h"

namespace engine {
class Animator;
class AudioSource;
class Rigidbody2D;
struct RaycastHit2D;
}  // namespace engine
class EnemyHealth;
class GameManagement;
class Interact;
class RagdollLimb;

// The brain of a campaign level enemy: patrols left and right, turns at
// its bumper sensors (`tooclose`), looks for the player along sight rays
// from its arm, and once it sees the player faces it, raises the arm to
// that side and fires the held weapon. Speeds in units per second.
class AIBehaviourScript : public EnemyAttackBrain {
public:
    float movementSpeed = 2.5f;
    int movementLerpFactor = 25;

private:
    engine::Ref<engine::GameObject> armr;

public:
    int jumpForce = 200;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::Rigidbody2D> rb2;
    engine::Ref<Interact> ınteract;
    bool enemyattack = false;
    engine::Ref<engine::GameObject> bodytransform;
    bool moverightbool = false;
    bool moveleftbool = false;
    engine::Ref<engine::Animator> animator;
    // Seconds until the next jump may happen.
    float jumpcounter = 7.0f;
    engine::Ref<EnemyHealth> enemyHealth;
    std::string newtargetname;
    bool attacktrue = false;
    int runhp = 40;
    bool canpunch = false;
    engine::TemplateRef walkparticle;
    engine::TemplateRef punchparticle;
    engine::Ref<engine::GameObject> armtransform;
    engine::Ref<engine::AudioSource> walksound;
    engine::Ref<engine::GameObject> feet;
    // Seconds until the next walking dust; placed only at exactly 0.
    float particlecounter = 0.0f;
    float particlecounterreturn = 0.0f;
    engine::Ref<RagdollLimb> groundlimb;

private:
    engine::LayerMask layerMask;

public:
    // Patrol direction: 1 left, 2 right.
    int targetint = 1;

private:
    int idchangevalue = 0;

public:
    int nextID = 0;
    std::vector<engine::Ref<engine::GameObject>> points;
    bool enemyseen = false;
    engine::Ref<GameManagement> gameManagement;
    engine::Ref<engine::GameObject> playerparent;
    engine::Ref<engine::GameObject> playerbody;

private:
    bool playerup = false;

public:
    bool keepmoving = true;

private:
    float enemyseencounter = 2.0f;
    float enemyseencounterreturn = 2.0f;

public:
    void findplayer();
    void movetonextpoint();
    void moveleft();
    void moveright();
    void OnAim();
    void OnAttack();
    void jump();
    void offattack() override;
    void kick();
    void punchparticleinitiate();
    void UpdateAnimations();
    void newtarget() {}
    void settarget() {}
    void targetexceptnow() {}
    void newequipable() {}
    void newequipableexceptnow() {}

    // The bumper sensors' turns.
    void faceLeft();
    void faceRight();
    bool facingRight() const { return moverightbool && !moveleftbool; }
    bool alive() const;

    const std::string& targetName() const override { return newtargetname; }
    void playerSighted() override;
    void playerLost() override;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;

private:
    static const bool registered_;

    bool facingLeft() const { return moveleftbool && !moverightbool; }
    engine::GameObject* heldItem() const;
    void chase();
    void lookLeft();
    void lookRight();
    engine::RaycastHit2D sight(engine::Vec2 direction, float rise) const;
    bool playerAbove() const;
    float armAngle() const;
    void attackOnSight(bool turnUnlessMoving, bool facing);
    void walk(float direction);
    void raiseDust();

    engine::Ref<RagdollLimb> rightShin_;
};
