#pragma once
#include <string_view>

// The scene's tag vocabulary.
namespace Tags {
inline constexpr std::string_view Player = "Player";          // a limb of a fighter
inline constexpr std::string_view BodyPlayer = "BodyPlayer";  // a fighter's body shape
inline constexpr std::string_view Enemy = "Enemy";            // a limb of a level enemy
inline constexpr std::string_view BodyEnemy = "BodyEnemy";
inline constexpr std::string_view Arm = "Arm";                // an arm limb that shoves on contact
inline constexpr std::string_view Equipable = "Equipable";    // a weapon that can be picked up
inline constexpr std::string_view Bullet = "Bullet";
inline constexpr std::string_view dagger = "dagger";
inline constexpr std::string_view Environment = "Environment";
inline constexpr std::string_view Step = "Step";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Trap = "Trap";
inline constexpr std::string_view Rock = "Rock";
inline constexpr std::string_view Chain = "Chain";
inline constexpr std::string_view CameraLimit = "CameraLimit";
}  // namespace Tags
