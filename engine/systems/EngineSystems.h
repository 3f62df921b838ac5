#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/LayerMask.h"
#include "engine/core/Vec2.h"
#include "engine/platform/DataDir.h"

namespace engine {

class AudioSystem;
class GameObject;
class ColorOverlay;
class InputSystem;
class InputTimeline;
class PathService;
class PhysicsWorld2D;
class PhysicsWorld3D;
class PointerDispatcher;
class RenderSystem;
class Runtime;
class SettingsStore;

// What a run of the engine is made of.
struct EngineSystemsOptions {
    // The content folder (project settings already loaded from it).
    std::string contentDir;
    // Open a window, and the game pads and the audio device once its first
    // frame is shown; without a display rendering falls back to memory.
    bool window = false;
    // With no window: draw frames into memory anyway (screenshots, tests
    // that read the screen). Otherwise a headless run draws nothing.
    bool drawHeadless = false;
    int headlessWidth = 1280;
    int headlessHeight = 720;
    // An input timeline file fed through the input queue.
    std::optional<std::string> inputFile;
    // Where the stored settings live: SQLite in that folder, or in memory
    // when absent.
    std::optional<DataDir> dataDir;
};

// The engine systems of one runtime, created and registered in one place
// so that the game, its tests and its benchmarks run the same engine. The
// order of registration is the frame order of the systems: the window's
// event pump (render), then input, then the host's inbox, then 2D and 3D
// physics. Stored settings
// become the current store and the audio system the current one. Each
// system is registered exactly once; destroying this unregisters them all
// (end the runtime's objects first: Runtime::destroyAll).
class EngineSystems {
public:
    // Null with the problem in error (an unreadable input file, say).
    static std::unique_ptr<EngineSystems> create(Runtime& runtime, const EngineSystemsOptions& options,
                                                 std::string& error);
    ~EngineSystems();
    EngineSystems(const EngineSystems&) = delete;
    EngineSystems& operator=(const EngineSystems&) = delete;

    RenderSystem& render() { return *render_; }
    InputSystem& input() { return *input_; }
    AudioSystem& audio() { return *audio_; }
    PhysicsWorld2D& physics2d() { return *physics2d_; }
    PhysicsWorld3D& physics3d() { return *physics3d_; }
    PathService& paths() { return *paths_; }
    SettingsStore& settings() { return *settings_; }
    // The UI's pointer events; recorded input and tests drive the pointer here.
    PointerDispatcher& pointers() { return *pointers_; }

    bool hasWindow() const;
    // The window was closed.
    bool quitRequested() const;
    // Frames are drawn (a window, or headless drawing asked for).
    bool draws() const { return draws_; }
    bool saveScreenshot(const std::string& path) const;

private:
    explicit EngineSystems(Runtime& runtime);
    bool openInput(const EngineSystemsOptions& options, std::string& error);

    Runtime& runtime_;
    bool draws_ = false;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<PointerDispatcher> pointers_;
    std::unique_ptr<ColorOverlay> flash_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<InputTimeline> timeline_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<PhysicsWorld2D> physics2d_;
    std::unique_ptr<PhysicsWorld3D> physics3d_;
    std::unique_ptr<PathService> paths_;
};

}  // namespace engine
