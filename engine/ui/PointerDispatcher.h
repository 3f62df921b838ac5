#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/input/PointerInput.h"
#include "engine/render/EventPump.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class GameObject;
class RenderSystem;

// Turns the SDL mouse and touch events of the render system's event pump
// into pointer events on the UI: the mouse on desktops, every finger on
// phones (mouse events SDL makes up from touches are ignored, so a tap
// counts once). The app makes one after the render system:
//   PointerDispatcher pointers(*render);
// Recorded input (an input timeline) drives the mouse pointer through the
// PointerInput side, with the same events a real mouse gives.
class PointerDispatcher : public PointerInput {
public:
    explicit PointerDispatcher(RenderSystem& render);
    ~PointerDispatcher() override;
    PointerDispatcher(const PointerDispatcher&) = delete;
    PointerDispatcher& operator=(const PointerDispatcher&) = delete;

    // The top-most raycast target under a frame pixel (highest canvas
    // sorting order, then drawn last), or null.
    static GameObject* raycast(Vec2 pixel);

    // PointerInput: the mouse pointer, driven by recorded input.
    void pointer(Vec2 pixel, Phase phase) override;
    // PointerInput: a finger, driven by recorded input.
    void touch(Vec2 pixel, Phase phase) override;
    // The object is found among the current runtime's objects by path.
    void click(std::string_view path) override;

private:
    using Hook = void (PointerHandler::*)(const PointerEvent&);
    struct Pointer {
        PointerEvent event;
        Ref<GameObject> hovered;
        Ref<GameObject> pressed;
    };

    void handle(const SDL_Event& e);
    void move(int64_t id, Vec2 pixel);
    void press(int64_t id, Vec2 pixel);
    void pressFinger(int64_t id, Vec2 pixel);
    void releaseFinger(int64_t id, Vec2 pixel);
    void release(int64_t id, Vec2 pixel);
    void leave(int64_t id);
    void hover(Pointer& p, GameObject* target);
    Pointer& pointer(int64_t id);
    void send(GameObject* target, Hook hook, const PointerEvent& event);

    RenderSystem& render_;
    EventPump::ListenerId listener_;
    std::vector<Pointer> pointers_;
};

}  // namespace engine
