#pragma once
#include <string_view>

// Collision layers the game names or switches by number.
namespace Layers {
inline constexpr std::string_view Player = "Player";    // player one's limbs
inline constexpr std::string_view Player2 = "Player2";  // player two's or the bot's limbs
inline constexpr int BulletOfPlayer1 = 12;
inline constexpr int BulletOfPlayer2 = 30;
inline constexpr int HazardA = 14;
inline constexpr int HazardB = 17;
inline constexpr int FloatingRock = 22;
}  // namespace Layers
