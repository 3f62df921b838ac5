#pragma once
#include <string>

// The scenes the duel moves between.
namespace DuelScenes {
inline const std::string Menu = "Menu";
inline const std::string Game = "Game";
}  // namespace DuelScenes
