#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Requests adverts when its screen or panel is enabled, by four switches;
// its operations are bound to buttons.
class ShowAD : public engine::Component {
public:
    bool isEnableShow = false;  // request the custom advert
    bool isAddTodesk = false;   // run AddToDesk
    bool isJLShow = false;      // request the reward video
    bool isDiffrentAD = false;  // request one of the two kinds in turn
    // Shared by every ShowAD for the life of the process: 0 or 1.
    static int ADtpeyNum;
    engine::Ref<engine::GameObject> playGo;

    void awake() override;
    void onEnable() override;

    void ShowYS();
    void ShowCustomAd();
    void ShowStartGameAd();
    void Show_JL();
    void AddToDesk();
    void ShowDiffrentTypeAD();
    void 首页();
    void CleanPackageData();
};
