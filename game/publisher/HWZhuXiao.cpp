#include "game/publisher/HWZhuXiao.h"

#include <functional>

#include "engine/core/ComponentRegistry.h"
#include "game/publisher/ADSS.h"
#include "engine/platform/HostBridge.h"

namespace {

const auto hwZhuXiaoRegistration = engine::registerComponent<HWZhuXiao>("HWZhuXiao")
                                       .field<std::string>("TestValue", &HWZhuXiao::TestValue)
                                       .op("setZhuXiao", &HWZhuXiao::setZhuXiao);

// One action shared by every account-deletion entry.
const std::function<void()>& cleanPackageData() {
    static const std::function<void()> action = [] { ADSS::Ins()->CleanPackageData(); };
    return action;
}

}  // namespace

void HWZhuXiao::SetZhuXiao(std::string MoreGameManagerName, std::string SetMethod, std::string testValue) {
    engine::HostBridge::current().call("SetZhuXiao", MoreGameManagerName, SetMethod, testValue);
}

void HWZhuXiao::setZhuXiao(std::string value) { hideOnMinusOne(value); }

void HWZhuXiao::query() { SetZhuXiao(gameObject().name(), "setZhuXiao", TestValue); }

void HWZhuXiao::click() { cleanPackageData()(); }
