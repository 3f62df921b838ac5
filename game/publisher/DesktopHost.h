#pragma once
#include <map>
#include <string>
#include <string_view>

#include "game/publisher/AdPresenter.h"
#include "game/publisher/HostBridge.h"
#include "game/publisher/HostInbox.h"

namespace publisher {

// The host on the desktop: logs every call and answers as a store's host
// would. Custom and reward adverts show through the presenter; closing a
// reward advert reports it to "ADSS" with RVCallBack. A Set query gets the
// configured answer, or none when the query has no answer configured.
class DesktopHost final : public HostBridge {
public:
    DesktopHost(std::map<std::string, std::string, std::less<>> answers, AdPresenter& presenter, HostInbox& inbox);

    void call(std::string_view method) override;
    void call(std::string_view method, std::string_view objectName, std::string_view replyMethod,
              std::string_view testValue) override;

private:
    void showAdvert(AdPresenter::Kind kind);

    std::map<std::string, std::string, std::less<>> answers_;
    AdPresenter& presenter_;
    HostInbox& inbox_;
};

}  // namespace publisher
