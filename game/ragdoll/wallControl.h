#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "game/ragdoll/ContactProbe.h"

namespace engine {
class Rigidbody2D;
struct Collider2D;
struct Collision2D;
}  // namespace engine

// A wall sensor of a ragdoll: a small circle that reports, every frame,
// whether a shape on the wall layers touches it (other than the fighter's
// own shapes, whose collisions with it are switched off).
class wallControl : public engine::Component {
public:
    using RagdollLimbCollisionEvent = engine::Event<wallControl&, const engine::Collision2D&>;
    using RagdollLimbTriggerEvent = engine::Event<wallControl&, engine::Collider2D&>;

    bool isActiveGroundDetection = false;
    engine::LayerMask wallLayer;
    engine::Vec2 groundCheckOriginOffset{0.0f, -1.0f};
    float groundCheckRadius = 0.25f;
    bool isSticked = false;
    bool isGizmos = false;
    engine::Ref<engine::Rigidbody2D> rigidbody;

    void awake() override;
    void update() override;

private:
    bool testWall();

    engine::Ref<engine::Collider2D> collider;
    ContactProbe probe_;
};
