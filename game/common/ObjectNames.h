#pragma once
#include <string_view>

// Object names and paths the game finds things by.
namespace ObjectNames {
inline constexpr std::string_view Player1 = "Player1";
inline constexpr std::string_view Player2 = "Player2";
inline constexpr std::string_view Bot = "Bot";
inline constexpr std::string_view CampaignPlayer = "Stickman Player(Clone)";
inline constexpr std::string_view Root = "Root";
inline constexpr std::string_view Body = "Body";
inline constexpr std::string_view LowerLegL = "LowerLegL";
inline constexpr std::string_view LowerLegR = "LowerLegR";
inline constexpr std::string_view GameManagement = "GameManagement";
inline constexpr std::string_view Player1Body = "Player1/Root/Body";
inline constexpr std::string_view Player2Body = "Player2/Root/Body";
inline constexpr std::string_view BotBody = "Bot/Root/Body";
// A fighter's body from the fighter's top object.
inline constexpr std::string_view FighterBody = "Root/Body";
}  // namespace ObjectNames
