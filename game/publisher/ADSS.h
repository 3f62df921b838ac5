#pragma once
#include <functional>

#include "engine/core/Component.h"

// The game's one door to the host's adverts: each operation is one host
// call by name. Keeps the action run when the host reports a rewarded
// advert as earned.
class ADSS : public engine::Component {
public:
    // Run by RVCallBack; set by ShowAD's Show_JL and never cleared.
    std::function<void()> rewardCallback;

    // The ADSS in the scenes, or a new one kept across loads.
    static ADSS* Ins();

    void ShowCustomAd();
    void ShowAD_JL();
    void ShowRewardVideoAd();
    void ShowJLVideo();
    void ShowAD_Panel();
    void StartGame();
    void GameExit();
    void CleanPackageData();
    // Called by the host when a rewarded advert was earned.
    void RVCallBack();
};
