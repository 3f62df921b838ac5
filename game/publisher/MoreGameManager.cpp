#include "game/publisher/MoreGameManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/platform/HostBridge.h"

namespace {
const auto moreGameManagerRegistration = engine::registerComponent<MoreGameManager>("MoreGameManager")
                                             .field<std::string>("TestValue", &MoreGameManager::TestValue)
                                             .op("setMoreGame", &MoreGameManager::setMoreGame)
                                             .op("MoreGame", &MoreGameManager::MoreGame);
}

void MoreGameManager::SetMoreGame(std::string MoreGameManagerName, std::string SetMethod, std::string testValue) {
    engine::HostBridge::current().call("SetMoreGame", MoreGameManagerName, SetMethod, testValue);
}

void MoreGameManager::setMoreGame(std::string value) { hideOnMinusOne(value); }

void MoreGameManager::MoreGame() { engine::HostBridge::current().call("MoreGame"); }

void MoreGameManager::query() { SetMoreGame(gameObject().name(), "setMoreGame", TestValue); }

void MoreGameManager::click() { MoreGame(); }
