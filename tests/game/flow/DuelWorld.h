// The duel as the game runs it, for tests: a runtime with 2D physics and
// input, the repository's content and stored settings in memory.
#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Button.h"
#include "game/flow/twoPlayerGameManagement.h"
#include "game/health/PlayerHealth.h"

namespace duel_test {

inline const std::string kContentDir = std::string(SD_SOURCE_DIR) + "/content";
inline constexpr double kFrame = 1.0 / 60.0;

class DuelWorld {
public:
    DuelWorld() : content(kContentDir) {
        engine::Log::setEcho(false);
        engine::Log::setSink([this](engine::Log::Level level, std::string_view text) {
            log.push_back({level, std::string(text)});
        });
        std::string error;
        projectLoaded = content.loadProject(error);
        content.makeCurrent();
        engine::Settings::setStore(&settings);
        engine::AnimationLibrary::instance().setContentDir(kContentDir);
        engine::Random::seed(7);
        input.loadBindings(kContentDir);
        runtime.addSystem(&input);
        physics = std::make_unique<engine::PhysicsWorld2D>(runtime);
        runtime.setSceneSource(&content);
    }
    ~DuelWorld() {
        runtime.removeSystem(&input);
        engine::Settings::setStore(nullptr);
        engine::Log::setSink({});
        engine::Log::setEcho(true);
    }

    // Loads the scene and runs its first frame (the fighters' health is
    // set up there).
    ::testing::AssertionResult open(const std::string& scene) {
        if (!projectLoaded || !runtime.loadSceneNow(scene)) {
            auto failure = ::testing::AssertionFailure() << "cannot open " << scene;
            for (const auto& line : log) failure << "\n" << line.text;
            return failure;
        }
        frames(1);
        return ::testing::AssertionSuccess();
    }
    // Lines of the developer log with this text.
    int logCount(std::string_view text) const {
        int n = 0;
        for (const auto& line : log) n += line.text == text;
        return n;
    }
    void frames(int n) {
        for (; n > 0; --n) runtime.tick(kFrame);
    }
    void run(double seconds) { frames(int(std::lround(seconds / kFrame))); }

    engine::GameObject* find(const std::string& path, bool includeInactive = false) const {
        return runtime.find(path, includeInactive);
    }
    bool active(const std::string& path) const {
        engine::GameObject* go = find(path, true);
        return go && go->activeInHierarchy();
    }
    twoPlayerGameManagement& flow() const {
        return *find("GameManagement")->getComponent<twoPlayerGameManagement>();
    }
    PlayerHealth& health(const std::string& fighter) const {
        return *find(fighter, true)->getComponent<PlayerHealth>();
    }
    void kill(const std::string& fighter) const {
        PlayerHealth& h = health(fighter);
        for (int hit = 0; hit < 20 && !h.alreadydied; ++hit) h.takeDamageRocket();
    }
    // Presses a button the way a click does.
    void click(const std::string& path) const { find(path)->getComponent<engine::Button>()->onClick.invoke(); }

    engine::Content content;
    engine::MemorySettingsStore settings;
    engine::Runtime runtime;
    engine::InputSystem input;
    std::unique_ptr<engine::PhysicsWorld2D> physics;
    bool projectLoaded = false;
    struct Line {
        engine::Log::Level level;
        std::string text;
    };
    std::vector<Line> log;
};

}  // namespace duel_test
