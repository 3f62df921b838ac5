// The "Hazards" scene as the game runs it, for the hazard tests: the game
// world with helpers for player one's limbs, for placing hazards and for
// reading the death lines of the event record.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventStream.h"
#include "engine/physics/Collider2D.h"
#include "game/health/PlayerHealth.h"
#include "game/ragdoll/Flopkin.h"
#include "game/ragdoll/RagdollLimb.h"
#include "tests/support/GameWorld.h"

namespace hazards_test {

using game_test::kFrame;

class HazardWorld : public game_test::GameWorld {
public:
    HazardWorld() : GameWorld({.seed = 5}) {}

    // Loads the scene and runs its first frame (the fighter set up there).
    bool open(const std::string& scene = "Hazards") {
        if (!load(scene)) return false;
        frames(1);
        return true;
    }

    PlayerHealth& health() const { return *find("Player1")->getComponent<PlayerHealth>(); }
    // A limb of player one ("Body", "LowerLegR", ...), or nullptr once removed.
    engine::GameObject* limb(const std::string& name) const { return find("Player1/Root/" + name, true); }
    engine::Collider2D& shape(const std::string& limbName) const {
        return *limb(limbName)->getComponent<engine::Collider2D>();
    }
    engine::Vec2 at(const std::string& limbName) const { return limb(limbName)->transform().position(); }
    bool musclesOff() const {
        for (const auto& l : find("Player1")->getComponent<Flopkins::Flopkin>()->ragdollLimbs) {
            if (l && l->isMuscleActive) return false;
        }
        return true;
    }
    // Top-level objects with this name (clones of effects and strikes).
    int rootsNamed(const std::string& name) const {
        int n = 0;
        for (const engine::GameObject* root : runtime.roots()) n += root->name() == name && !root->pendingDestroy();
        return n;
    }
    std::vector<engine::GameObject*> rootList(const std::string& name) const {
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* root : runtime.roots()) {
            if (root->name() == name && !root->pendingDestroy()) out.push_back(root);
        }
        return out;
    }
};

// The event record of a test, as --events writes it.
class EventLog {
public:
    EventLog() : path_(std::filesystem::temp_directory_path() /
                       ("sd-hazard-events-" + std::to_string(::getpid()) + ".jsonl")) {
        engine::EventStream::open(path_.string());
    }
    ~EventLog() {
        engine::EventStream::close();
        std::filesystem::remove(path_);
    }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // The death lines so far.
    std::vector<nlohmann::json> deaths() const {
        engine::EventStream::close();
        std::vector<nlohmann::json> out;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) {
            nlohmann::json j = nlohmann::json::parse(line);
            if (j["type"] == "death") out.push_back(j);
        }
        return out;
    }

private:
    std::filesystem::path path_;
};

}  // namespace hazards_test
