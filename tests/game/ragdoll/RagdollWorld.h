// The running game as far as the ragdoll needs it, for tests and the
// benchmark: a runtime with 2D physics, input and headless rendering, the
// repository's content, and stored settings in memory.
#pragma once
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"
#include "game/ragdoll/Flopkin.h"
#include "game/ragdoll/FlopkinController.h"
#include "game/ragdoll/RagdollLimb.h"

namespace ragdoll_test {

inline constexpr double kFrame = 1.0 / 60.0;

// The repository's content folder, found from this file's place in it (so
// the benchmark finds it too).
inline std::string repositoryContent() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../content").lexically_normal().string();
}

class RagdollWorld {
public:
    explicit RagdollWorld(const std::string& contentDir = repositoryContent()) : content(contentDir) {
        engine::Log::setEcho(false);
        std::string error;
        projectLoaded = content.loadProject(error);
        content.makeCurrent();
        engine::Settings::setStore(&settings);
        engine::AnimationLibrary::instance().setContentDir(contentDir);
        input.loadBindings(contentDir);
        render = engine::RenderSystem::createHeadless(640, 360);
        runtime.addSystem(render.get());
        runtime.addSystem(&input);
        physics = std::make_unique<engine::PhysicsWorld2D>(runtime);
        runtime.setSceneSource(&content);
    }
    ~RagdollWorld() {
        physics.reset();
        runtime.removeSystem(&input);
        runtime.removeSystem(render.get());
        engine::Settings::setStore(nullptr);
        engine::Log::setEcho(true);
    }
    RagdollWorld(const RagdollWorld&) = delete;
    RagdollWorld& operator=(const RagdollWorld&) = delete;

    bool load(const std::string& scene = "Sandbox") { return projectLoaded && runtime.loadSceneNow(scene); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.tick(kFrame);
    }
    void run(double seconds) { frames(int(std::lround(seconds / kFrame))); }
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

    engine::GameObject* find(const std::string& path) const { return runtime.find(path); }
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

    engine::Content content;
    engine::MemorySettingsStore settings;
    engine::Runtime runtime;
    engine::InputSystem input;
    std::unique_ptr<engine::RenderSystem> render;
    std::unique_ptr<engine::PhysicsWorld2D> physics;
    bool projectLoaded = false;
};

}  // namespace ragdoll_test
