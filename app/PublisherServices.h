#pragma once
#include <memory>
#include <string>

namespace engine {
class AdPresenter;
class DesktopHost;
}  // namespace engine

// The publisher layer's desktop side for one run: its settings from the
// content folder, the UI bindings of its screens, the advert panel and the
// desktop host that answers the game's calls (its answers reach the game
// through the host inbox, which the engine assembly registers).
class PublisherServices {
public:
    explicit PublisherServices(const std::string& contentDir);
    ~PublisherServices();
    PublisherServices(const PublisherServices&) = delete;
    PublisherServices& operator=(const PublisherServices&) = delete;

private:
    std::unique_ptr<engine::AdPresenter> adPresenter_;
    std::unique_ptr<engine::DesktopHost> host_;
};
