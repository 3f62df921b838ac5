/*
 * Builds the duel scene in a scratch runtime, finds the match flow object in it and follows its
 * arena lists. Each entry goes through three independent tests, so an arena with several faults
 * gets a line for each. Nothing is printed here: the lines are appended to the caller's vector,
 * which may already hold others.
 */
#include "ArenaCheck.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/data/Content.h"
#include "game/common/DuelScenes.h"
#include "game/flow/twoPlayerGameManagement.h"
#include "game/hazards/PlayerPos.h"
#include "game/weapons/weaponSpawner.h"

namespace {

using ArenaList = std::vector<engine::Ref<engine::GameObject>> twoPlayerGameManagement::*;

struct NamedList {
    const char* name;
    ArenaList list;
};

// Pointers to members let one loop in run walk all the lists; a list not named here is not
// checked. The names appear in the problem lines.
constexpr NamedList kLists[] = {
    {"levels", &twoPlayerGameManagement::levels},
    {"_levelsBasic", &twoPlayerGameManagement::_levelsBasic},
    {"_levelsBoxs", &twoPlayerGameManagement::_levelsBoxs},
    {"_levelsMoving", &twoPlayerGameManagement::_levelsMoving},
    {"_levelsMedieval", &twoPlayerGameManagement::_levelsMedieval},
    {"_levelsChain", &twoPlayerGameManagement::_levelsChain},
    {"_levelsIce", &twoPlayerGameManagement::_levelsIce},
    {"_levelsDark", &twoPlayerGameManagement::_levelsDark},
    {"_levelsWest", &twoPlayerGameManagement::_levelsWest},
};

// The marker object, its component and both position references must be present; a missing link
// anywhere in that chain counts as no spawn points.
bool hasSpawnPoints(const engine::GameObject& arena) {
    const engine::Transform* spawns = arena.transform().find("PlayerSpawns");
    const PlayerPos* pos = spawns ? spawns->gameObject().getComponent<PlayerPos>() : nullptr;
    return pos && pos->_player1Pos && pos->_player2Pos;
}

bool hasWeaponSpawner(const engine::GameObject& arena) {
    const auto* spawner = arena.getComponentInChildren<weaponSpawner>(true);
    return spawner && !spawner->spawnPoses1.empty() && !spawner->spawnPoses2.empty() && !spawner->weapons.empty();
}

bool hasBounds(const engine::GameObject& arena) {
    const engine::Transform* bounds = arena.transform().find("Bounds");
    // The lid is itself one of the children, so three means a lid and at least two others. A lid
    // with a single wall fails.
    return bounds && bounds->find("Lid") && bounds->childCount() >= 3;
}

void checkArena(const engine::GameObject& arena, const std::string& where, std::vector<std::string>& problems) {
    if (!hasSpawnPoints(arena)) problems.push_back(where + ": no PlayerSpawns with Player1Spawn and Player2Spawn");
    if (!hasWeaponSpawner(arena)) problems.push_back(where + ": no weapon spawner with spawn points and weapons");
    if (!hasBounds(arena)) problems.push_back(where + ": no Bounds with walls and a lid");
}

}  // namespace

void ArenaCheck::run(engine::Content& content, std::vector<std::string>& problems) {
    const std::string scene = std::string(DuelScenes::Game);
    engine::Runtime scratch;
    std::vector<engine::GameObject*> roots;
    if (!content.buildScene(scratch, scene, roots)) {
        problems.push_back("scene " + scene + ": cannot be built to check its arenas");
        return;
    }
    const auto* flow = scratch.findObjectOfType<twoPlayerGameManagement>(true);
    if (!flow) problems.push_back("scene " + scene + ": no twoPlayerGameManagement");
    for (const NamedList& named : kLists) {
        // Without the flow object there are no lists to read. Leaving the loop instead of
        // returning still lets the roots be destroyed below.
        if (!flow) break;
        const auto& list = flow->*named.list;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string where = "scene " + scene + ": " + named.name + "[" + std::to_string(i) + "]";
            // An empty entry is reported by list and index, and the entries after it are still
            // checked.
            if (!list[i]) problems.push_back(where + ": names no arena");
            else checkArena(*list[i], where + " " + list[i]->name(), problems);
        }
    }
    for (engine::GameObject* root : roots) scratch.destroyImmediate(root);
}
