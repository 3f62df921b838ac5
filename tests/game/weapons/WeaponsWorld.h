// The duel as the game runs it, for the weapon tests: the game world with
// helpers for hands, guns and fighters.
#pragma once
#include <string>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "game/health/PlayerHealth.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Interact.h"
#include "tests/support/GameWorld.h"

namespace weapons_test {

using game_test::kFrame;

class WeaponsWorld : public game_test::GameWorld {
public:
    WeaponsWorld() : GameWorld({.seed = 11}) {}

    // Loads the scene and runs its first frame (the fighters set up there).
    bool open(const std::string& scene) {
        if (!load(scene)) return false;
        frames(1);
        return true;
    }

    Interact& hand(const std::string& fighter) const {
        return *find(fighter + "/Root/LowerArmR/Interact")->getComponent<Interact>();
    }
    engine::GameObject& anchor(const std::string& fighter) const {
        return *find(fighter + "/Root/LowerArmR/HandAnchor");
    }
    PlayerHealth& health(const std::string& fighter) const { return *find(fighter)->getComponent<PlayerHealth>(); }
    engine::GameObject& body(const std::string& fighter) const { return *find(fighter + "/Root/Body"); }

    // A gun of the template placed in the fighter's reach and taken by touch.
    Gun* arm(const std::string& fighter, const std::string& gunTemplate) {
        engine::GameObject* gun = clone(gunTemplate, anchor(fighter).transform().position());
        if (!gun || !runUntil([&] { return hand(fighter).currentInteractable == gun; }, 0.5)) return nullptr;
        return gun->getComponent<Gun>();
    }

    std::vector<engine::GameObject*> tagged(const std::string& tag) const {
        std::vector<engine::GameObject*> out;
        runtime.findAllWithTag(tag, out);
        return out;
    }
};

}  // namespace weapons_test
