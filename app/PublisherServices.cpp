/*
 * Sets up the publisher config, UI bindings, advert panel and desktop host for one object's
 * lifetime, and clears the global bridge and bindings when it ends.
 */
#include "PublisherServices.h"

#include "engine/platform/DesktopHost.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/HostInbox.h"
#include "game/publisher/EngineUiBindings.h"
#include "game/publisher/PanelAdPresenter.h"
#include "game/publisher/PublisherConfig.h"
#include "game/publisher/UiBindings.h"

PublisherServices::PublisherServices(const std::string& contentDir) {
    publisher::PublisherConfig::setCurrent(publisher::PublisherConfig::load(contentDir + "/publisher.json"));
    publisher::EngineUiBindings::install();
    adPresenter_ = std::make_unique<publisher::PanelAdPresenter>();
    // Needs the config made current above and the advert panel, which stays owned here.
    host_ = std::make_unique<engine::DesktopHost>(publisher::PublisherConfig::current().desktopHost(), *adPresenter_,
                                                  engine::HostInbox::instance());
    engine::HostBridge::setCurrent(host_.get());
}

PublisherServices::~PublisherServices() {
    // Cleared before host_ is freed, so the bridge is not left pointing at it.
    engine::HostBridge::setCurrent(nullptr);
    publisher::UiBindings::current() = {};
}
