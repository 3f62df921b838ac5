#pragma once
#include "engine/core/Object.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/Vec2.h"
#include "engine/input/ActionContext.h"
#include "engine/input/Key.h"
#include "game/ragdoll/HandSlot.h"
#include "game/weapons/ArmedBotBrain.h"

namespace engine {
struct Collider2D;
}
class PlayerHealth;
class RagdollLimb;

// The hand of a fighter, on a small object under the hand limb: holds at
// most one item on the hand anchor. It takes an "Equipable" item by itself
// when its trigger touches one and nothing is held, drops and takes again
// on the interact input, routes every firing input of a human player to the
// held item, drops the item when the fighter is dead, and keeps the hand
// limb limp while the hand is empty.
class Interact : public HandSlot {
public:
    engine::Ref<ArmedBotBrain> aicontrol;
    engine::Ref<engine::GameObject> root;
    bool pressed = false;
    bool released = false;
    // The hand anchor: the held item becomes its child.
    engine::Ref<engine::GameObject> parent;
    engine::ActionContext contextholder;
    engine::Ref<engine::GameObject> nearestInteractable;
    engine::Ref<engine::GameObject> currentInteractable;
    engine::Vec2 aimPosition{};
    bool onattackwithoutweapon = false;
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<engine::GameObject> player2;
    engine::Ref<engine::GameObject> arm1;
    engine::Ref<engine::GameObject> arm2;
    int whatplayer = 0;
    bool isdown = false;
    bool joystick = true;

    void OnInteract(const engine::ActionContext& context);
    void OnAttack(const engine::ActionContext& context);
    void OnAim(const engine::ActionContext& context);
    // Bound to the press and the release of the on-screen fire button.
    void PointerDownUp();
    void Shoot();
    void interactbot();
    void check();

    engine::GameObject* heldItem() const override { return currentInteractable.get(); }

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::GameObject* fighter() const;
    bool dead() const;
    void listenToInput();
    void onFireButton(const engine::ActionContext& context);
    void fireOnKey();
    void useHeldItem();
    void takeOnTouch(engine::GameObject& item, engine::Collider2D& touching);
    void takeWeaponLeftInReach();
    void take(engine::GameObject& item);
    void drop(engine::GameObject& item);
    void reportPickup(const engine::GameObject& item) const;
    void gatherRootShapes(const engine::GameObject& item);
    void setCollisions(engine::Collider2D& itemShape, bool collide);
    void destroyIfShapeless(engine::GameObject& item);

    engine::Ref<RagdollLimb> handLimb_;
    // L for player one, F for player two, none for a bot.
    engine::Key fireKey_;
    // Pooled: every round builds the fighters, and their hands, afresh.
    engine::PoolVector<engine::Collider2D*> rootShapes_;
};
