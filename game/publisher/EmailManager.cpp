#include "game/publisher/EmailManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/data/StringTable.h"
#include "engine/platform/HostBridge.h"
#include "game/publisher/PublisherConfig.h"
#include "game/publisher/UiBindings.h"

namespace {
const auto emailManagerRegistration = engine::registerComponent<EmailManager>("EmailManager")
                                          .field("EmailNum", &EmailManager::EmailNum)
                                          .field<std::string>("TestValue", &EmailManager::TestValue)
                                          .op("setEmail", &EmailManager::setEmail);
}

void EmailManager::onEnable() {
    SetEmail(gameObject().name(), "setEmail", TestValue);
    // The label is not a button: nothing to click.
    if (publisher::UiBindings::current().setInteractable)
        publisher::UiBindings::current().setInteractable(gameObject(), false);
}

void EmailManager::SetEmail(std::string EmailManagerName, std::string SetMethod, std::string testValue) {
    engine::HostBridge::current().call("SetEmail", EmailManagerName, SetMethod, testValue);
}

void EmailManager::setEmail(std::string value) {
    if (value == "-1") {
        hideOnMinusOne(value);
        return;
    }
    EmailNum.set(engine::StringTable::current().text("home.service_mail_line") + value + "@" + publisher::PublisherConfig::current().serviceMailDomain);
}
