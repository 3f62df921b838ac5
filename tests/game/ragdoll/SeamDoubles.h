// Stand-ins for the hand and the gun, seen through the seams the ragdoll
// offers them.
#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ragdoll/HandSlot.h"
#include "game/ragdoll/HeldGun.h"

namespace ragdoll_test {

// A hand holding whatever the test gives it.
class FakeHand : public HandSlot {
public:
    engine::Ref<engine::GameObject> item;
    engine::GameObject* heldItem() const override { return item.get(); }
};

// A gun that counts its shots.
class FakeGun : public HeldGun {
public:
    engine::Ref<engine::GameObject> startPosition;
    int shots = 0;
    engine::GameObject* muzzle() const override { return startPosition.get(); }
    void interact() override { ++shots; }
};

}  // namespace ragdoll_test
