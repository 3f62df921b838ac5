#include "PublisherServices.h"

#include "engine/core/Runtime.h"
#include "game/publisher/DesktopHost.h"
#include "game/publisher/EngineUiBindings.h"
#include "game/publisher/HostBridge.h"
#include "game/publisher/HostInbox.h"
#include "game/publisher/PanelAdPresenter.h"
#include "game/publisher/PublisherConfig.h"
#include "game/publisher/UiBindings.h"

PublisherServices::PublisherServices(engine::Runtime& runtime, const std::string& contentDir) : runtime_(runtime) {
    publisher::PublisherConfig::setCurrent(publisher::PublisherConfig::load(contentDir + "/publisher.json"));
    publisher::EngineUiBindings::install();
    adPresenter_ = std::make_unique<publisher::PanelAdPresenter>();
    host_ = std::make_unique<publisher::DesktopHost>(publisher::PublisherConfig::current().desktopAnswers,
                                                     *adPresenter_, publisher::HostInbox::instance());
    publisher::HostBridge::setCurrent(host_.get());
    runtime_.addSystem(&publisher::HostInbox::instance());
}

PublisherServices::~PublisherServices() {
    runtime_.removeSystem(&publisher::HostInbox::instance());
    publisher::HostBridge::setCurrent(nullptr);
    publisher::UiBindings::current() = {};
}
