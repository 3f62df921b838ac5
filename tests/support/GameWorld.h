// The running game as the tests and benchmarks of the game need it: a
// runtime with 2D and 3D physics and input (and, when asked, headless
// rendering), a content folder (the repository's by default), and stored
// settings in memory. The subsystems' worlds add their own helpers on top.
#pragma once
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/data/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderSystem.h"

namespace game_test {

inline constexpr double kFrame = 1.0 / 60.0;

// The repository's content folder, found from this file's place in it (so
// the benchmarks find it too).
inline std::string repositoryContent() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../content").lexically_normal().string();
}

struct GameWorldOptions {
    std::string contentDir = repositoryContent();
    uint64_t seed = 7;
    // Adds a headless renderer, for what reads sprites or the screen.
    bool render = false;
};

class GameWorld {
public:
    explicit GameWorld(GameWorldOptions options = {}) : content(options.contentDir) {
        engine::Log::setEcho(false);
        std::string error;
        projectLoaded = content.loadProject(error);
        content.makeCurrent();
        engine::Settings::setStore(&settings);
        engine::AnimationLibrary::instance().setContentDir(options.contentDir);
        engine::Random::seed(options.seed);
        input.loadBindings(options.contentDir);
        if (options.render) {
            render = engine::RenderSystem::createHeadless(640, 360);
            runtime.addSystem(render.get());
        }
        runtime.addSystem(&input);
        physics = std::make_unique<engine::PhysicsWorld2D>(runtime);
        physics3d = std::make_unique<engine::PhysicsWorld3D>(runtime);
        runtime.setSceneSource(&content);
    }
    ~GameWorld() {
        runtime.destroyAll();
        physics3d.reset();
        physics.reset();
        runtime.removeSystem(&input);
        if (render) runtime.removeSystem(render.get());
        engine::Settings::setStore(nullptr);
        engine::Log::setEcho(true);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // Loads the scene now (its objects awake, not yet started).
    bool load(const std::string& scene) { return projectLoaded && runtime.loadSceneNow(scene); }
    void frames(long n) {
        for (; n > 0; --n) runtime.tick(kFrame);
    }
    void run(double seconds) { frames(std::lround(seconds / kFrame)); }
    // Frames until the condition holds, at most the given game time; true when it held.
    template <class F>
    bool runUntil(F&& done, double seconds) {
        for (long n = std::lround(seconds / kFrame); n > 0; --n) {
            if (done()) return true;
            runtime.tick(kFrame);
        }
        return done();
    }

    engine::GameObject* find(const std::string& path, bool includeInactive = false) const {
        return runtime.find(path, includeInactive);
    }
    // An instance of the template, awake.
    engine::GameObject* clone(const std::string& templateName, engine::Vec2 at, float rotation = 0.0f) {
        const engine::Template* t = content.findTemplate(templateName);
        return t ? content.instantiate(runtime, *t, at, rotation) : nullptr;
    }
    engine::TemplateRef templateRef(const std::string& name) const { return {content.findTemplate(name)}; }

    engine::Content content;
    engine::MemorySettingsStore settings;
    engine::Runtime runtime;
    engine::InputSystem input;
    std::unique_ptr<engine::RenderSystem> render;
    std::unique_ptr<engine::PhysicsWorld2D> physics;
    std::unique_ptr<engine::PhysicsWorld3D> physics3d;
    bool projectLoaded = false;
};

}  // namespace game_test
