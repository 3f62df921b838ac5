#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "game/ragdoll/HandSlot.h"

namespace engine {
struct FieldInfo;
}
class RagdollLimbIK;

// The fighter's aim target: glides toward the opponent's torso every frame,
// and the arm chain solver on the same object reaches for it.
class FollowMouse : public engine::Component {
public:
    float armLerp = 0.0f;
    engine::Vec2 position{};
    bool istwoplayer = false;
    engine::Ref<HandSlot> ınteract;

private:
    engine::Ref<RagdollLimbIK> ragdollLimbIK;

public:
    // The fighter's `PlayerHealth`. Health is built above the ragdoll, so it
    // is found and read by its registered name; without one the step that
    // needs it does nothing.
    engine::Ref<engine::Component> playerHealth;
    engine::Ref<engine::GameObject> player2;
    bool iAmBot = false;

private:
    int whatplayer = 0;

public:
    // Bound to an input event: snaps the aim onto the opponent.
    void OnMouseMove();

    void start() override;
    void update() override;

private:
    engine::GameObject* fighter() const;
    void findOpponent();
    void findHealth();
    float health() const;

    const engine::FieldInfo* healthField_ = nullptr;
};
