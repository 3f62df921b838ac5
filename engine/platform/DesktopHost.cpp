/*
 * Stands in for a store's host: each call is logged, then matched by name. Plain calls may show an
 * advert through the presenter, and queries look up a configured answer. Replies are posted to the
 * inbox, so they arrive when it next delivers, not inside the call.
 */
#include "engine/platform/DesktopHost.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

DesktopHost::DesktopHost(Config config, AdPresenter& presenter, HostInbox& inbox)
    : config_(std::move(config)), presenter_(presenter), inbox_(inbox) {}

void DesktopHost::call(std::string_view method) {
    Log::info("host call " + std::string(method));
    if (method == "ShowAD_YS") showAdvert(AdPresenter::Kind::Custom);
    if (method == "ShowAD_JL") showAdvert(AdPresenter::Kind::Reward);
    if (method == "ShowJLVideo") showAdvert(AdPresenter::Kind::Video);
}

void DesktopHost::call(std::string_view method, std::string_view objectName, std::string_view replyMethod,
                       std::string_view testValue) {
    Log::info("host call " + std::string(method) + "(" + std::string(objectName) + ", " + std::string(replyMethod) +
              ", " + std::string(testValue) + ")");
    auto answer = config_.answers.find(method);
    // A query with no configured answer posts nothing, so the asking object hears no reply.
    if (answer == config_.answers.end()) return;
    inbox_.post({std::string(objectName), std::string(replyMethod), answer->second});
}

// Custom and video adverts pass an empty callback, so a presenter must test it before calling. The
// reward closure points at the inbox, which must outlive the advert.
void DesktopHost::showAdvert(AdPresenter::Kind kind) {
    std::function<void()> onClosed;
    if (kind == AdPresenter::Kind::Reward) {
        // The advert may outlive this host: the closure keeps its own copy of the target.
        onClosed = [inbox = &inbox_, reply = HostMessage{config_.rewardObject, config_.rewardMethod, ""}] {
            inbox->post(reply);
        };
    }
    presenter_.show(kind, std::move(onClosed));
}

}  // namespace engine
