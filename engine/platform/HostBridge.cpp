#include "engine/platform/HostBridge.h"

namespace engine {
namespace {

// No host (a plain desktop run before one is set): calls go nowhere, as a
// failed host call would.
class NoHost final : public HostBridge {
public:
    void call(std::string_view) override {}
    void call(std::string_view, std::string_view, std::string_view, std::string_view) override {}
};

NoHost gNoHost;
HostBridge* gHost = &gNoHost;

}  // namespace

HostBridge& HostBridge::current() { return *gHost; }

void HostBridge::setCurrent(HostBridge* host) { gHost = host ? host : &gNoHost; }

}  // namespace engine
