// The duel as the game runs it, for tests: the game world with the
// developer log kept, and helpers for the match flow.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/flow/twoPlayerGameManagement.h"
#include "game/health/PlayerHealth.h"
#include "tests/support/GameWorld.h"

namespace duel_test {

using game_test::kFrame;

class DuelWorld : public game_test::GameWorld {
public:
    DuelWorld() {
        engine::Log::setSink([this](engine::Log::Level level, std::string_view text) {
            log.push_back({level, std::string(text)});
        });
    }
    ~DuelWorld() { engine::Log::setSink({}); }

    // Loads the scene and runs its first frame (the fighters' health is
    // set up there).
    ::testing::AssertionResult open(const std::string& scene) {
        if (!load(scene)) {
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

    struct Line {
        engine::Log::Level level;
        std::string text;
    };
    std::vector<Line> log;
};

}  // namespace duel_test
