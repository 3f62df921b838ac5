#pragma once
#include <memory>
#include <string>

#include "AppOptions.h"

namespace engine {
class Content;
class EngineSystems;
class Runtime;
}  // namespace engine
class Autoplay;
class CampaignAutoplay;
class PublisherServices;

// The stickduel executable: sets up content, settings and the engine
// systems from the options, then runs the game (window or headless).
class App {
public:
    explicit App(AppOptions options);
    ~App();
    // Process exit status: 0 success, 2 bad arguments or content.
    int run();

private:
    int checkContent();
    int writeArenaSheet();
    bool setUp(std::string& error);
    bool applySettings(std::string& error);
    int runHeadless();
    int runWindow();
    long frameLimit() const;
    bool autoplayDone() const;
    bool isCampaignScene(const std::string& name) const;
    // Ends the run and writes the state dump; false when it cannot be written.
    bool finish();

    AppOptions options_;
    std::unique_ptr<engine::Content> content_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<engine::EngineSystems> systems_;
    std::unique_ptr<PublisherServices> publisher_;
    std::unique_ptr<Autoplay> autoplay_;
    std::unique_ptr<CampaignAutoplay> campaign_;
    bool screenshotTaken_ = false;
};
