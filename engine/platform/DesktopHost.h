#pragma once
#include <map>
#include <string>
#include <string_view>

#include "engine/platform/AdPresenter.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostInbox.h"

namespace engine {

// The host on the desktop: logs every call and answers as a store's host
// would. Custom and reward adverts show through the presenter; closing a
// reward advert is reported through the inbox to the configured object's
// operation. A Set query gets the configured answer, or none when the query
// has no answer configured.
class DesktopHost final : public HostBridge {
public:
    struct Config {
        // Set query name -> the answer posted back to the asking object.
        std::map<std::string, std::string, std::less<>> answers;
        // Who hears that a reward advert was closed: object name, operation.
        std::string rewardObject;
        std::string rewardMethod;
    };

    DesktopHost(Config config, AdPresenter& presenter, HostInbox& inbox);

    void call(std::string_view method) override;
    void call(std::string_view method, std::string_view objectName, std::string_view replyMethod,
              std::string_view testValue) override;

private:
    void showAdvert(AdPresenter::Kind kind);

    Config config_;
    AdPresenter& presenter_;
    HostInbox& inbox_;
};

}  // namespace engine
