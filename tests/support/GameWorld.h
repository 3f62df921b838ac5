// The running game as the tests and benchmarks of the game need it: a
// runtime with the engine systems the app assembles (2D and 3D physics,
// input, audio, stored settings in memory, and headless drawing when asked),
// a content folder (the repository's by default). The subsystems' worlds add
// their own helpers on top.
#pragma once
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/data/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/systems/EngineSystems.h"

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
    // Its size in pixels.
    int renderWidth = 640;
    int renderHeight = 360;
};

class GameWorld {
public:
    explicit GameWorld(GameWorldOptions options = {})
        : content(options.contentDir),
          projectLoaded(loadProject(content)),
          systems(assemble(runtime, options)),
          settings(systems->settings()),
          input(systems->input()),
          render(options.render ? &systems->render() : nullptr),
          physics(&systems->physics2d()),
          physics3d(&systems->physics3d()) {
        engine::Random::seed(options.seed);
        runtime.setSceneSource(&content);
    }
    ~GameWorld() {
        runtime.destroyAll();
        systems.reset();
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
    bool projectLoaded = false;
    engine::Runtime runtime;
    std::unique_ptr<engine::EngineSystems> systems;
    engine::SettingsStore& settings;
    engine::InputSystem& input;
    engine::RenderSystem* render;
    engine::PhysicsWorld2D* physics;
    engine::PhysicsWorld3D* physics3d;

private:
    static bool loadProject(engine::Content& content) {
        engine::Log::setEcho(false);
        std::string error;
        const bool loaded = content.loadProject(error);
        content.makeCurrent();
        return loaded;
    }
    static std::unique_ptr<engine::EngineSystems> assemble(engine::Runtime& runtime, const GameWorldOptions& options) {
        engine::EngineSystemsOptions systems;
        systems.contentDir = options.contentDir;
        systems.drawHeadless = options.render;
        systems.headlessWidth = options.renderWidth;
        systems.headlessHeight = options.renderHeight;
        std::string error;
        return engine::EngineSystems::create(runtime, systems, error);
    }
};

}  // namespace game_test
