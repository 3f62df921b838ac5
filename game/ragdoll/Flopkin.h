#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "game/ragdoll/RagdollLimb.h"
#include "game/ragdoll/wallControl.h"

namespace engine {
class Animator;
}

namespace Flopkins {

class FlopkinController;

// One ragdoll fighter as a whole, on its root object: gathers the limbs,
// picks the centre limb that movement pushes, tells whether the fighter
// stands (either leg grounded) or touches a wall, switches or resets all
// muscles at once, plays the walk flags, and re-raises every limb's contact
// and trigger events as its own so one handler serves the whole fighter.
class Flopkin : public engine::Component {
public:
    engine::Ref<wallControl> rStickControl;
    engine::Ref<wallControl> lStickControl;
    bool stickLeft = false;
    bool stickRight = false;
    float animLerp = 0.0f;
    bool isGrounded = false;
    bool isDead = false;
    std::vector<engine::Ref<RagdollLimb>> ragdollLimbs;
    engine::Ref<RagdollLimb> centerOfMass;
    bool useAnimation = false;
    engine::Ref<engine::Animator> animator;
    bool isGizmos = false;
    bool isDrawVelocity = false;
    bool isNormalizedVelocity = false;
    float velocityLenghtFactor = 0.5f;
    bool isDrawCenterOfMass = false;
    int bullet = 0;
    RagdollLimb::RagdollLimbCollisionEvent OnRagdollLimbCollisionEnter2D;
    RagdollLimb::RagdollLimbCollisionEvent OnRagdollLimbCollisionExit2D;
    RagdollLimb::RagdollLimbTriggerEvent OnRagdollLimbTriggerEnter2D;
    RagdollLimb::RagdollLimbTriggerEvent OnRagdollLimbTriggerExit2D;
    engine::Ref<RagdollLimb> rightLeg;
    engine::Ref<RagdollLimb> leftLeg;
    engine::Ref<FlopkinController> controller;

    void Initialize();
    std::vector<engine::Ref<RagdollLimb>> GetAllRagdollLimbs() const;
    void ActivateAllMuscles();
    void DeactivateAllMuscles();
    void SetMuscleActive(bool isMuscleActive);
    void ResetAllMuscleRotations();
    void SyncAllMuscleRotationsWithPose();
    void PlayWalkAnimation(engine::Vec2 moveVector);
    // The body a grounded leg stands on (a platform carrying the fighter);
    // null on static scenery or in the air.
    engine::Rigidbody2D* groundBody() const;
    void resetEvents();

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void forwardEvents(RagdollLimb& limb);
    void setWalkFlags(bool right, bool left);

    // The walk parameters' handles, looked up once per animator.
    struct WalkParameters {
        engine::Ref<engine::Animator> animator;
        int right = -1;
        int left = -1;
    };
    WalkParameters walkParameters_;
};

}  // namespace Flopkins
