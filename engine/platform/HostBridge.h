#pragma once
#include <string_view>

namespace engine {

// The host application's activity, called by method name. Calls are
// fire-and-forget: nothing is returned, failures are swallowed. The host
// answers, when it does, through the HostInbox.
class HostBridge {
public:
    virtual ~HostBridge() = default;
    virtual void call(std::string_view method) = 0;
    // The Set queries of the service entries: the entry's object name, the
    // method to answer to and the entry's test value.
    virtual void call(std::string_view method, std::string_view objectName, std::string_view replyMethod,
                      std::string_view testValue) = 0;

    // The host the game talks to; a host that drops every call until one is set.
    static HostBridge& current();
    // nullptr goes back to dropping calls. The host is not owned.
    static void setCurrent(HostBridge* host);
};

}  // namespace engine
