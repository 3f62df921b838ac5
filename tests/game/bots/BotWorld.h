// The duel as the game runs it, for the bot tests and the autoplay
// benchmark: a runtime with 2D and 3D physics and input (no rendering),
// a content folder (the repository's by default) and stored settings in
// memory.
#pragma once
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/core/ProjectSettings.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "game/bots/aiControl.h"
#include "game/flow/StoredSettings.h"
#include "game/weapons/Interact.h"

namespace bots_test {

inline constexpr double kFrame = 1.0 / 60.0;

// The repository's content folder, found from this file's place in it.
inline std::string repositoryContent() {
    return (std::filesystem::path(__FILE__).parent_path() / "../../../content").lexically_normal().string();
}

// The arenas of the scene "Game" (top objects that start inactive).
inline const std::array<std::string, 6> kArenas = {"ArenaBridge", "ArenaTowers", "ArenaSteps",
                                                   "BasicFlat",   "BasicPlatforms", "BasicValley"};

class BotWorld {
public:
    explicit BotWorld(const std::string& contentDir = repositoryContent()) : content(contentDir) {
        engine::Log::setEcho(false);
        std::string error;
        projectLoaded = content.loadProject(error);
        content.makeCurrent();
        engine::Settings::setStore(&settings);
        engine::AnimationLibrary::instance().setContentDir(contentDir);
        input.loadBindings(contentDir);
        runtime.addSystem(&input);
        physics = std::make_unique<engine::PhysicsWorld2D>(runtime);
        physics3d = std::make_unique<engine::PhysicsWorld3D>(runtime);
        runtime.setSceneSource(&content);
    }
    ~BotWorld() {
        runtime.destroyAll();
        physics3d.reset();
        physics.reset();
        runtime.removeSystem(&input);
        engine::Settings::setStore(nullptr);
        engine::Log::setEcho(true);
    }
    BotWorld(const BotWorld&) = delete;
    BotWorld& operator=(const BotWorld&) = delete;

    bool open(const std::string& scene, uint64_t seed = 7) {
        engine::Random::seed(seed);
        return projectLoaded && runtime.loadSceneNow(scene);
    }
    // "Game" in one-player mode with the named arena in place of the one
    // the match flow picked.
    bool openArena(const std::string& arena, uint64_t seed = 7) {
        StoredSettings::whatplayer.write(1);
        if (!open("Game", seed)) return false;
        bool found = false;
        for (const std::string& name : kArenas) {
            engine::GameObject* a = runtime.find(name, true);
            if (!a) continue;
            a->setActive(name == arena);
            found |= name == arena;
        }
        return found;
    }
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

    engine::GameObject* find(const std::string& path) const { return runtime.find(path); }

    // A static box of scenery (or a trigger zone) on the named layer.
    engine::GameObject* box(const std::string& name, engine::Vec2 center, engine::Vec2 size,
                            const std::string& layer = "Ground", bool trigger = false) {
        engine::GameObject* go = runtime.createObject(name);
        go->setTag("Environment");
        go->setLayer(engine::ProjectSettings::current().layerOf(layer));
        go->transform().setPosition(center);
        auto* shape = go->addComponent<engine::BoxCollider2D>();
        shape->setSize(size);
        shape->setTrigger(trigger);
        return go;
    }
    engine::GameObject* clone(const std::string& templateName, engine::Vec2 at) {
        const engine::Template* t = content.findTemplate(templateName);
        return t ? content.instantiate(runtime, *t, at, 0.0f) : nullptr;
    }
    // A fighter from the template, its feet at the point.
    engine::GameObject* fighter(const std::string& name, engine::Vec2 at, const std::string& layer = "Player") {
        engine::GameObject* f = clone("fighter", at);
        if (!f) return nullptr;
        f->setName(name);
        const auto& project = engine::ProjectSettings::current();
        moveLayer(*f, project.layerOf("Player"), project.layerOf(layer));
        return f;
    }
    // A fighter named "Bot" carrying the duel bot's brain with the values
    // the arena scene gives it.
    aiControl* bot(engine::Vec2 at) {
        engine::GameObject* f = fighter("Bot", at, "Player2");
        if (!f) return nullptr;
        auto* brain = f->addComponent<aiControl>();
        const auto& project = engine::ProjectSettings::current();
        brain->minGunDistance = 4.0f;
        brain->maxGunDistance = 10.0f;
        brain->raycastLayerMask.bits = project.maskOf({"Default", "Ground", "Wall", "TransparentFX"});
        brain->enemySightLayerMask.bits = project.maskOf({"Default", "Ground", "Wall", "Player"});
        brain->bodyTransform = &f->transform().find("Root/Body")->gameObject();
        brain->topRayStartTransform = &f->transform().find("Root/Head")->gameObject();
        brain->ınteract = f->getComponentInChildren<Interact>();
        brain->canSecondJump = true;
        brain->ınteract->aicontrol = brain;
        return brain;
    }
    // Frames of exactly one physics step each.
    void step(int n = 1) {
        for (; n > 0; --n) runtime.tick(engine::ProjectSettings::current().fixedStep);
    }
    // Moves the objects of one layer to another (limbs to player two's),
    // leaving sensors and the hand trigger where they are.
    static void moveLayer(engine::GameObject& go, int from, int to) {
        if (go.layer() == from) go.setLayer(to);
        for (engine::GameObject* child : go.transform().children()) moveLayer(*child, from, to);
    }
    aiControl* arenaBot() const {
        engine::GameObject* b = find("Bot");
        return b ? b->getComponent<aiControl>() : nullptr;
    }

    engine::Content content;
    engine::MemorySettingsStore settings;
    engine::Runtime runtime;
    engine::InputSystem input;
    std::unique_ptr<engine::PhysicsWorld2D> physics;
    std::unique_ptr<engine::PhysicsWorld3D> physics3d;
    bool projectLoaded = false;
};

}  // namespace bots_test
