#pragma once
#include <memory>
#include <string>

#include "AppOptions.h"

namespace engine {
class AudioSystem;
class ColorOverlay;
class InputSystem;
class InputTimeline;
class PhysicsWorld2D;
class PhysicsWorld3D;
class PointerDispatcher;
class RenderSystem;
class Runtime;
}  // namespace engine

namespace publisher {
class DesktopHost;
class AdPresenter;
}  // namespace publisher

// The engine systems of one run, created for the options (a window, or
// headless rendering into memory) and added to the runtime in frame order:
// the window's event pump first, so input sees this frame's events.
class EngineSystems {
public:
    // Null with the problem in error (a bad input file, for instance).
    static std::unique_ptr<EngineSystems> create(engine::Runtime& runtime, const AppOptions& options,
                                                 const std::string& contentDir, std::string& error);
    ~EngineSystems();

    // The window was closed.
    bool quitRequested() const;
    bool hasWindow() const;
    bool saveScreenshot(const std::string& path) const;

private:
    explicit EngineSystems(engine::Runtime& runtime);

    engine::Runtime& runtime_;
    std::unique_ptr<engine::RenderSystem> render_;
    std::unique_ptr<engine::PointerDispatcher> pointers_;
    std::unique_ptr<engine::ColorOverlay> flash_;
    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::InputTimeline> timeline_;
    std::unique_ptr<engine::AudioSystem> audio_;
    std::unique_ptr<engine::PhysicsWorld2D> physics2d_;
    std::unique_ptr<engine::PhysicsWorld3D> physics3d_;
    std::unique_ptr<publisher::AdPresenter> adPresenter_;
    std::unique_ptr<publisher::DesktopHost> host_;
};
