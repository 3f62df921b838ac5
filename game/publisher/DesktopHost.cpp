#include "game/publisher/DesktopHost.h"

#include <utility>

#include "engine/core/Log.h"

namespace publisher {

DesktopHost::DesktopHost(std::map<std::string, std::string, std::less<>> answers, AdPresenter& presenter,
                         HostInbox& inbox)
    : answers_(std::move(answers)), presenter_(presenter), inbox_(inbox) {}

void DesktopHost::call(std::string_view method) {
    engine::Log::info("host call " + std::string(method));
    if (method == "ShowAD_YS") showAdvert(AdPresenter::Kind::Custom);
    if (method == "ShowAD_JL") showAdvert(AdPresenter::Kind::Reward);
    if (method == "ShowJLVideo") showAdvert(AdPresenter::Kind::Video);
}

void DesktopHost::call(std::string_view method, std::string_view objectName, std::string_view replyMethod,
                       std::string_view testValue) {
    engine::Log::info("host call " + std::string(method) + "(" + std::string(objectName) + ", " +
                      std::string(replyMethod) + ", " + std::string(testValue) + ")");
    auto answer = answers_.find(method);
    if (answer == answers_.end()) return;
    inbox_.post({std::string(objectName), std::string(replyMethod), answer->second});
}

void DesktopHost::showAdvert(AdPresenter::Kind kind) {
    std::function<void()> onClosed;
    if (kind == AdPresenter::Kind::Reward) {
        onClosed = [inbox = &inbox_] { inbox->post({"ADSS", "RVCallBack", ""}); };
    }
    presenter_.show(kind, std::move(onClosed));
}

}  // namespace publisher
