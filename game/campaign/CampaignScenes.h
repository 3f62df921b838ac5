#pragma once
#include <string>

// The scenes the campaign moves between: the start scene by name, the
// levels by build index (1 to 16, named "1" to "16").
namespace CampaignScenes {
inline const std::string StartScene = "StartScene";
inline constexpr int FirstLevel = 1;
inline constexpr int LastLevel = 16;
}  // namespace CampaignScenes
