#pragma once
#include <array>

namespace game_test {

// The arenas of the scene "Game" in the order of the cycle (top objects
// that start inactive).
inline constexpr std::array<const char*, 24> kDuelArenas = {
    "BasicFlat",   "BasicPlatforms", "BasicValley", "BoxesStacks",  "BoxesWarehouse", "BoxesHill",
    "MovingPistons", "MovingShuttle", "MovingLane", "MedievalTowers", "MedievalGate", "MedievalYard",
    "ChainBridge", "ChainSwing",     "ChainStairs", "IceLake",      "IceSteps",       "IceValley",
    "DarkCave",    "DarkMine",       "DarkCrypt",   "WestTown",     "WestCanyon",     "WestRailroad"};

}  // namespace game_test
