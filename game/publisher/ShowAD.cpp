/*
 * Turns a screen's switches and button presses into calls on the shared ADSS object. Waking asks
 * AreaAdMgr for the address and the special day, and each enable runs the requests whose switches
 * are on, one after another. For a rewarded video, Show_JL leaves the reward with ADSS as a
 * callback; the cash is added when that callback is called, not when the button is pressed.
 */
#include "game/publisher/ShowAD.h"

#include <functional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/common/StoredSettings.h"
#include "game/publisher/ADSS.h"
#include "game/publisher/AreaAdMgr.h"

int ShowAD::ADtpeyNum = 0;

namespace {

const auto showADRegistration = engine::registerComponent<ShowAD>("ShowAD")
                                    .field("isEnableShow", &ShowAD::isEnableShow)
                                    .field("isAddTodesk", &ShowAD::isAddTodesk)
                                    .field("isJLShow", &ShowAD::isJLShow)
                                    .field("isDiffrentAD", &ShowAD::isDiffrentAD)
                                    .field("playGo", &ShowAD::playGo)
                                    .op("ShowYS", &ShowAD::ShowYS)
                                    .op("ShowCustomAd", &ShowAD::ShowCustomAd)
                                    .op("ShowStartGameAd", &ShowAD::ShowStartGameAd)
                                    .op("Show_JL", &ShowAD::Show_JL)
                                    .op("AddToDesk", &ShowAD::AddToDesk)
                                    .op("ShowDiffrentTypeAD", &ShowAD::ShowDiffrentTypeAD)
                                    .op("首页", &ShowAD::首页)
                                    .op("CleanPackageData", &ShowAD::CleanPackageData);

// The one reward action, made on first use and shared by every Show_JL.
const std::function<void()>& rewardAction() {
    // Captures nothing, so it stays valid after the ShowAD that handed it over is gone.
    static const std::function<void()> action = [] { StoredSettings::Total_Cash.add(500); };
    return action;
}

}  // namespace

void ShowAD::awake() {
    AreaAdMgr* mgr = AreaAdMgr::Ins();
    mgr->RequestAdress();
    mgr->RequestSpecialDay();
}

void ShowAD::onEnable() {
    // The switches are independent: with several on, one enable makes several requests.
    if (isEnableShow) ADSS::Ins()->ShowCustomAd();
    if (isAddTodesk) AddToDesk();
    if (isJLShow) ADSS::Ins()->ShowJLVideo();
    if (isDiffrentAD) ShowDiffrentTypeAD();
}

void ShowAD::ShowYS() { ADSS::Ins()->ShowCustomAd(); }

void ShowAD::ShowCustomAd() { ADSS::Ins()->ShowCustomAd(); }

void ShowAD::ShowStartGameAd() { ADSS::Ins()->StartGame(); }

void ShowAD::Show_JL() {
    ADSS* adss = ADSS::Ins();
    // Set before the request, so that the reward is in place however soon the advert ends. It
    // replaces the callback held until now.
    adss->rewardCallback = rewardAction();
    adss->ShowAD_JL();
}

void ShowAD::AddToDesk() { engine::Log::info("1"); }

void ShowAD::ShowDiffrentTypeAD() {
    // From 0, successive calls ask for custom, video, custom and so on. The count is static, so
    // another ShowAD takes the turn up where this one left it.
    if (ADtpeyNum % 2 != 0) {
        ADSS::Ins()->ShowJLVideo();
    } else {
        ADSS::Ins()->ShowCustomAd();
    }
    ADtpeyNum = (ADtpeyNum + 1) % 2;
}

void ShowAD::首页() { engine::Runtime::current().loadScene("Home"); }

void ShowAD::CleanPackageData() { ADSS::Ins()->CleanPackageData(); }
