#pragma once
#include <memory>
#include <string>

namespace engine {
class AdPresenter;
class DesktopHost;
class Runtime;
}  // namespace engine

// The publisher layer's desktop side for one run: its settings from the
// content folder, the UI bindings of its screens, the advert panel and the
// desktop host that answers the game's calls, and the inbox that delivers
// the host's calls into the game at each frame start.
class PublisherServices {
public:
    PublisherServices(engine::Runtime& runtime, const std::string& contentDir);
    ~PublisherServices();
    PublisherServices(const PublisherServices&) = delete;
    PublisherServices& operator=(const PublisherServices&) = delete;

private:
    engine::Runtime& runtime_;
    std::unique_ptr<engine::AdPresenter> adPresenter_;
    std::unique_ptr<engine::DesktopHost> host_;
};
