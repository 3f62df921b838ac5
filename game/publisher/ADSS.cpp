/*
 * Passes advert and game-life requests to the host as calls by name, without arguments and without
 * looking at a result. The way back is RVCallBack, which runs whatever action is stored in
 * rewardCallback at that moment. That action therefore has to be set before the advert is asked
 * for.
 */
#include "game/publisher/ADSS.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/HostBridge.h"
#include "game/publisher/MyHelper.h"

using engine::HostBridge;

namespace {
// A namespace constant, so that registration happens during static initialisation.
const auto adssRegistration = engine::registerComponent<ADSS>("ADSS")
                                  .op("ShowCustomAd", &ADSS::ShowCustomAd)
                                  .op("ShowAD_JL", &ADSS::ShowAD_JL)
                                  .op("ShowRewardVideoAd", &ADSS::ShowRewardVideoAd)
                                  .op("ShowJLVideo", &ADSS::ShowJLVideo)
                                  .op("ShowAD_Panel", &ADSS::ShowAD_Panel)
                                  .op("StartGame", &ADSS::StartGame)
                                  .op("GameExit", &ADSS::GameExit)
                                  .op("CleanPackageData", &ADSS::CleanPackageData)
                                  .op("RVCallBack", &ADSS::RVCallBack);
}  // namespace

ADSS* ADSS::Ins() { return MyHelper::Create<ADSS>(); }

void ADSS::ShowCustomAd() { HostBridge::current().call("ShowAD_YS"); }

void ADSS::ShowAD_JL() { HostBridge::current().call("ShowAD_JL"); }

void ADSS::ShowRewardVideoAd() { HostBridge::current().call("ShowAD_JL"); }

void ADSS::ShowJLVideo() { HostBridge::current().call("ShowJLVideo"); }

void ADSS::ShowAD_Panel() { HostBridge::current().call("ShowAD_Panel"); }

void ADSS::StartGame() { HostBridge::current().call("StartGame"); }

void ADSS::GameExit() { HostBridge::current().call("GameExit"); }

void ADSS::CleanPackageData() { HostBridge::current().call("CleanPackageData"); }

void ADSS::RVCallBack() {
    // Calling an empty std::function throws, so a report that arrives before an action was set is
    // ignored.
    if (rewardCallback) rewardCallback();
}
