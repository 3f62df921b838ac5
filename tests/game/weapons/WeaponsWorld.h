// The duel as the game runs it, for the weapon tests: a runtime with 2D and
// 3D physics and input, the repository's content and templates, and stored
// settings in memory.
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "game/health/PlayerHealth.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Interact.h"

namespace weapons_test {

inline const std::string kContentDir = std::string(SD_SOURCE_DIR) + "/content";
inline constexpr double kFrame = 1.0 / 60.0;

class WeaponsWorld {
public:
    WeaponsWorld() : content(kContentDir) {
        engine::Log::setEcho(false);
        std::string error;
        projectLoaded = content.loadProject(error);
        content.makeCurrent();
        engine::Settings::setStore(&settings);
        engine::AnimationLibrary::instance().setContentDir(kContentDir);
        engine::Random::seed(11);
        input.loadBindings(kContentDir);
        runtime.addSystem(&input);
        physics = std::make_unique<engine::PhysicsWorld2D>(runtime);
        physics3d = std::make_unique<engine::PhysicsWorld3D>(runtime);
        runtime.setSceneSource(&content);
    }
    ~WeaponsWorld() {
        runtime.removeSystem(&input);
        engine::Settings::setStore(nullptr);
        engine::Log::setEcho(true);
    }

    // Loads the scene and runs its first frame (the fighters set up there).
    bool open(const std::string& scene) {
        if (!projectLoaded || !runtime.loadSceneNow(scene)) return false;
        frames(1);
        return true;
    }
    void frames(int n) {
        for (; n > 0; --n) runtime.tick(kFrame);
    }
    void run(double seconds) { frames(int(std::lround(seconds / kFrame))); }
    // Frames until the condition holds, at most the given time; true when it held.
    template <class F>
    bool runUntil(F&& done, double seconds) {
        for (long n = std::lround(seconds / kFrame); n > 0; --n) {
            if (done()) return true;
            runtime.tick(kFrame);
        }
        return done();
    }

    engine::GameObject* find(const std::string& path) const { return runtime.find(path); }
    engine::GameObject* clone(const std::string& templateName, engine::Vec2 at, float rotation = 0.0f) {
        const engine::Template* t = content.findTemplate(templateName);
        return t ? content.instantiate(runtime, *t, at, rotation) : nullptr;
    }
    engine::TemplateRef templateRef(const std::string& name) const { return {content.findTemplate(name)}; }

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

    engine::Content content;
    engine::MemorySettingsStore settings;
    engine::Runtime runtime;
    engine::InputSystem input;
    std::unique_ptr<engine::PhysicsWorld2D> physics;
    std::unique_ptr<engine::PhysicsWorld3D> physics3d;
    bool projectLoaded = false;
};

}  // namespace weapons_test
