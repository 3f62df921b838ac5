/*
 * Shows finished frames in an SDL window. open() builds the window in stages and returns null if
 * one fails; present() uploads a frame to a streaming texture and stretches it over the output.
 * frameSize() gives the size frames should be rendered at, and toFramePixels() converts window
 * positions to match. A listener on the event pump handles the fullscreen keys, so the pump must
 * outlive the window.
 */
#include "engine/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool isFullscreenToggle(const SDL_Event& e) {
    // Key repeats are ignored, or holding the key would flip the mode back and forth.
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Keycode key = e.key.keysym.sym;
    return key == SDLK_F11 || (key == SDLK_RETURN && (e.key.keysym.mod & KMOD_ALT));
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, EventPump& pump) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::error(std::string("no window: the display cannot be opened: ") + SDL_GetError());
        return nullptr;
    }
    const float scale = std::isfinite(options.renderScale) ? std::clamp(options.renderScale, 0.25f, 1.0f) : 1.0f;
    // Created right after SDL starts, so the early returns below run the destructor, which
    // releases what exists and balances the init call.
    std::unique_ptr<Window> w(new Window(pump, scale));
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, options.width), std::max(1, options.height), flags);
    if (!w->window_) {
        Log::error(std::string("no window: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 vsync = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    // Falls back to software drawing, without the vsync request, when no accelerated renderer can
    // be made.
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) {
        Log::error(std::string("no window: no SDL renderer: ") + SDL_GetError());
        return nullptr;
    }
    Window* self = w.get();
    // Captures a plain pointer, which stays good because the destructor removes the listener.
    w->listener_ = pump.addListener([self](const SDL_Event& e) {
        if (isFullscreenToggle(e)) self->setFullscreen(!self->isFullscreen());
    });
    return w;
}

Window::~Window() {
    // The listener goes first, then SDL objects in reverse order of creation: destroying a
    // renderer also frees its textures, so the texture cannot come later. The listener and handles
    // may be unset after a failed open().
    if (listener_) pump_.removeListener(listener_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::present(const Framebuffer& frame) {
    // The texture is made on the first frame and again when the frame size changes. A failed
    // creation leaves it null, so the next call tries again.
    if (!texture_ || textureWidth_ != frame.width() || textureHeight_ != frame.height()) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, frame.width(),
                                     frame.height());
        textureWidth_ = frame.width();
        textureHeight_ = frame.height();
        if (!texture_) {
            Log::error(std::string("window: no frame texture: ") + SDL_GetError());
            return;
        }
    }
    // The pitch is 4 bytes a pixel, so the frame's rows must be stored without gaps.
    SDL_UpdateTexture(texture_, nullptr, frame.data(), frame.width() * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void Window::frameSize(int& width, int& height) const {
    int w = 1, h = 1;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) SDL_GetWindowSize(window_, &w, &h);
    // Starts from real output pixels, which can outnumber window units on a high-DPI display: 2560
    // by 1440 at scale 0.75 gives 1920 by 1080. Neither side drops below 1.
    width = std::max(1, int(std::lround(float(w) * renderScale_)));
    height = std::max(1, int(std::lround(float(h) * renderScale_)));
}

Vec2 Window::toFramePixels(Vec2 windowPoint) const {
    int ww = 1, wh = 1, fw = 1, fh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    frameSize(fw, fh);
    // With a 1280 by 720 window and a 1920 by 1080 frame, (640, 360) becomes (960, 540).
    return {windowPoint.x * float(fw) / float(std::max(1, ww)), windowPoint.y * float(fh) / float(std::max(1, wh))};
}

void Window::setFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::error(std::string("window: fullscreen switch failed: ") + SDL_GetError());
}

bool Window::hasTouchScreen() const { return SDL_GetNumTouchDevices() > 0; }

// The desktop flag includes the plain fullscreen bit, so testing for a non-zero result accepts
// both modes.
bool Window::isFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

}  // namespace engine
