// The running game as far as the ragdoll needs it, for tests and the
// benchmark: the game world with headless rendering, on the Sandbox scene
// by default.
#pragma once
#include <string>

#include "engine/input/Key.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/ragdoll/Flopkin.h"
#include "game/ragdoll/FlopkinController.h"
#include "game/ragdoll/RagdollLimb.h"
#include "tests/support/GameWorld.h"

namespace ragdoll_test {

using game_test::kFrame;
using game_test::repositoryContent;

class RagdollWorld : public game_test::GameWorld {
public:
    explicit RagdollWorld(const std::string& contentDir = repositoryContent())
        : GameWorld({.contentDir = contentDir, .render = true}) {}

    bool load(const std::string& scene = "Sandbox") { return GameWorld::load(scene); }
    // A key held for one frame, then released.
    void press(const char* key) {
        input.setKey(engine::Key::named(key), true);
        frames(1);
        input.setKey(engine::Key::named(key), false);
        frames(1);
    }

    // Another fighter from the template, awake and started.
    engine::GameObject* spawnFighter(engine::Vec2 at) {
        const engine::Template* fighter = content.findTemplate("fighter");
        engine::GameObject* spawned = fighter ? engine::instantiate(engine::TemplateRef{fighter}, at, 0.0f) : nullptr;
        frames(1);
        return spawned;
    }

    Flopkins::Flopkin* creature(const std::string& fighter = "Player1") const {
        return find(fighter)->getComponent<Flopkins::Flopkin>();
    }
    Flopkins::FlopkinController* controller(const std::string& fighter = "Player1") const {
        return find(fighter)->getComponent<Flopkins::FlopkinController>();
    }
    RagdollLimb* limb(const std::string& name, const std::string& fighter = "Player1") const {
        return find(fighter + "/Root/" + name)->getComponent<RagdollLimb>();
    }
    engine::Rigidbody2D* body(const std::string& name, const std::string& fighter = "Player1") const {
        return limb(name, fighter)->rigidbody.get();
    }
};

}  // namespace ragdoll_test
