#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/render/EventPump.h"
#include "engine/render/Framebuffer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct WindowOptions {
    std::string title = "stickduel";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    // Frame pixels per window pixel. Below 1 a slow phone draws fewer
    // pixels and the GPU scales the frame up.
    float renderScale = 1.0f;
};

// An SDL window showing finished frames: the frame is uploaded to a
// streaming texture and stretched over the window. F11 or Alt+Enter
// toggles fullscreen. It listens to the event pump it was opened with.
class Window {
public:
    // Null, with one error line, when no display can be opened.
    static std::unique_ptr<Window> open(const WindowOptions& options, EventPump& pump);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void present(const Framebuffer& frame);
    // The frame size that fills the window now (its drawable pixels times
    // the render scale).
    void frameSize(int& width, int& height) const;
    // Window coordinates (pointer events) to frame pixels.
    Vec2 toFramePixels(Vec2 windowPoint) const;

    void setFullscreen(bool fullscreen);
    bool isFullscreen() const;
    // The device has a touch screen (phones; some laptops).
    bool hasTouchScreen() const;
    SDL_Window* handle() const { return window_; }

private:
    Window(EventPump& pump, float renderScale) : pump_(pump), renderScale_(renderScale) {}

    EventPump& pump_;
    float renderScale_;
    EventPump::ListenerId listener_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};

}  // namespace engine
