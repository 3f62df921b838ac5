#include "game/publisher/PolicyManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/HostBridge.h"

namespace {
const auto policyManagerRegistration = engine::registerComponent<PolicyManager>("PolicyManager")
                                           .field<std::string>("TestValue", &PolicyManager::TestValue)
                                           .op("setPolicy", &PolicyManager::setPolicy)
                                           .op("Policy", &PolicyManager::Policy);
}

void PolicyManager::SetPolicy(std::string PolicyManagerName, std::string SetMethod, std::string testValue) {
    engine::HostBridge::current().call("SetPolicy", PolicyManagerName, SetMethod, testValue);
}

void PolicyManager::setPolicy(std::string value) { hideOnMinusOne(value); }

void PolicyManager::Policy() { engine::HostBridge::current().call("Policy"); }

void PolicyManager::query() { SetPolicy(gameObject().name(), "setPolicy", TestValue); }

void PolicyManager::click() { Policy(); }
