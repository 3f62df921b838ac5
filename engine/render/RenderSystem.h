#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Vec2.h"
#include "engine/render/ColorGrade.h"
#include "engine/render/EventPump.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Painter.h"
#include "engine/render/VignettePass.h"
#include "engine/render/Window.h"

namespace engine {

class Camera;
class Overlay;
class Renderer;

// Draws every frame (step 8): each active camera by depth draws the
// renderers it sees by sorting layer and order, with sprite masks. While a
// post-processing volume is active the world is drawn through its colour
// grade and then gets its vignette. The overlays (UI canvases) go on top,
// untouched by it. The frame is kept in memory, shown in the window
// if there is one, and can be saved as a PNG.
//
// The app makes one of:
//   auto render = RenderSystem::createWindow();        // null: no display
//   auto render = RenderSystem::createHeadless(1280, 720);
//   render->loadFonts(contentDir);                     // text draws nothing before
//   runtime.addSystem(render.get());                   // before input, so
//                                                      // events are in first
// and for `--screenshot FILE --at FRAME`, after the tick that rendered
// frame N: render->saveScreenshot(FILE).
//
// SDL events: the window's beginFrame polls SDL once and hands each event
// to events()'s listeners, so every module sees the one stream:
//   render->events().addListener([&](const SDL_Event& e) { input.handleEvent(e); });
//   engine::PointerDispatcher pointers(*render);      // UI mouse and touch
//   ... while (!render->quitRequested()) runtime.tick(dt);
// SDL itself is the app's to end (SDL_Quit at exit).
class RenderSystem : public FrameSystem {
public:
    static std::unique_ptr<RenderSystem> createWindow(const WindowOptions& options = {});
    // No display, no SDL video: the frame lives in memory only.
    static std::unique_ptr<RenderSystem> createHeadless(int width = 1280, int height = 720);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    void beginFrame() override;
    void render() override;

    // Work that can wait until the player sees a frame (opening the sound
    // device at start): runs once, right after the next frame is rendered
    // and shown.
    void afterNextFrame(std::function<void()> task);

    // Writes the last rendered frame; false (and an error line) on failure.
    bool saveScreenshot(const std::string& path) const;
    const Framebuffer& frame() const { return frame_; }
    uint64_t framesRendered() const { return frames_; }

    // Opens the font faces the content folder lists (see FontList). False,
    // with an error line for each problem, when the list or a face is
    // missing; text no open face draws is not drawn.
    bool loadFonts(const std::string& contentDir);

    EventPump& events() { return events_; }
    bool quitRequested() const { return events_.quitRequested(); }
    // Null when headless.
    Window* window() { return window_.get(); }
    // Pointer coordinates of SDL events to frame pixels.
    Vec2 eventToPixels(Vec2 eventPoint) const;
    GlyphCache& glyphs() { return glyphs_; }

private:
    struct Sorted {
        int layer;
        int order;
        uint64_t creation;
        Renderer* renderer;
    };

    RenderSystem(int width, int height);
    void resizeTo(int width, int height);
    void drawCamera(Camera& camera);
    void runAfterFrameTasks();

    EventPump events_;
    std::unique_ptr<Window> window_;
    Framebuffer frame_;
    GlyphCache glyphs_;
    Painter painter_;
    ColorGrade grade_;
    VignettePass vignette_;
    std::vector<Camera*> cameras_;
    std::vector<Sorted> sorted_;
    std::vector<Overlay*> overlays_;
    std::vector<std::function<void()>> afterFrame_;
    uint64_t frames_ = 0;
};

}  // namespace engine
