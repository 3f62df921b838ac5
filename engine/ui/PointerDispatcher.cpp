/*
 * Turns SDL mouse and touch events, and recorded input, into PointerHandler calls on UI objects.
 * Whatever the source, input ends in move, press, release or leave under a pointer id. These
 * raycast the canvases, climb from the hit object to the nearest one with a handler, and send it
 * the hook. Between events, pointers_ remembers what each pointer hovers and what it has pressed,
 * which is how exits, drags and clicks find their object.
 */
#include "engine/ui/PointerDispatcher.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/TouchMode.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The finger of recorded touches; real fingers have SDL's ids.
constexpr int64_t kRecordedFinger = 1;

// A switched-off handler does not count, so the search goes on to the parents and the event can
// land there.
bool isHandler(const Component& c) { return c.isActiveAndEnabled() && dynamic_cast<const PointerHandler*>(&c); }

// The nearest object from target up that has a pointer handler.
GameObject* handlerObject(GameObject* target) {
    for (GameObject* o = target; o;) {
        for (const auto& c : o->components()) {
            if (isHandler(*c)) return o;
        }
        Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

// The pixel is tested in the node's own space, so a turned object is hit on its real shape and not
// on its wider pixel bounds.
bool catchesPointer(const UiNode& node, Vec2 pixel) {
    for (const auto& c : node.object->components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (g && g->enabled() && g->raycastTarget && node.containsPixel(pixel)) return true;
    }
    return false;
}

}  // namespace

// The listener captures this, so the destructor has to remove it, and the render system must
// outlive the dispatcher.
PointerDispatcher::PointerDispatcher(RenderSystem& render)
    : render_(render), listener_(render.events().addListener([this](const SDL_Event& e) { handle(e); })) {}

PointerDispatcher::~PointerDispatcher() { render_.events().removeListener(listener_); }

GameObject* PointerDispatcher::raycast(Vec2 pixel) {
    GameObject* best = nullptr;
    int bestOrder = 0;
    // Canvases of equal order draw in this list's order: the later is on top.
    for (Canvas* canvas : Canvas::activeCanvases()) {
        // Only strictly lower orders are skipped, so an equal one can still replace the best hit.
        // With hits on orders 0, 5, 5 and 2 in list order, the third canvas wins and the fourth is
        // not searched.
        if (!canvas->showing() || (best && canvas->sortingOrder < bestOrder)) continue;
        const std::vector<UiNode>& nodes = canvas->layOut();
        // Nodes are walked from last drawn to first, so the first hit is the top one in this
        // canvas.
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            if (catchesPointer(*it, pixel)) {
                best = it->object;
                bestOrder = canvas->sortingOrder;
                break;
            }
        }
    }
    return best;
}

void PointerDispatcher::handle(const SDL_Event& e) {
    // SDL gives finger positions as fractions of the window, so x 0.5 on a 1920 pixel wide screen
    // becomes 960.
    const auto finger = [](const SDL_TouchFingerEvent& t) {
        return Vec2{t.x * float(Screen::width()), t.y * float(Screen::height())};
    };
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // SDL marks mouse events it makes from touches with this id; the finger cases below
            // handle those touches.
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                move(PointerEvent::kMousePointer, render_.eventToPixels({float(e.motion.x), float(e.motion.y)}));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                press(PointerEvent::kMousePointer, render_.eventToPixels({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                release(PointerEvent::kMousePointer, render_.eventToPixels({float(e.button.x), float(e.button.y)}));
            break;
        case SDL_FINGERDOWN:
            // The reverse filter: touches SDL makes from the mouse are dropped, as the mouse cases
            // have handled them.
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) pressFinger(e.tfinger.fingerId, finger(e.tfinger));
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) move(e.tfinger.fingerId, finger(e.tfinger));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) releaseFinger(e.tfinger.fingerId, finger(e.tfinger));
            break;
        case SDL_WINDOWEVENT:
            // Only the hover ends here. A press stays recorded, so a later button release still
            // reaches the pressed object.
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) leave(PointerEvent::kMousePointer);
            break;
        default:
            break;
    }
}

void PointerDispatcher::pointer(Vec2 pixel, Phase phase) {
    switch (phase) {
        case Phase::Down: press(PointerEvent::kMousePointer, pixel); break;
        case Phase::Up: release(PointerEvent::kMousePointer, pixel); break;
        case Phase::Move: move(PointerEvent::kMousePointer, pixel); break;
    }
}

// Down and up take the finger routes, so a recorded touch also notifies TouchMode and drops its
// pointer entry when lifted.
void PointerDispatcher::touch(Vec2 pixel, Phase phase) {
    switch (phase) {
        case Phase::Down: pressFinger(kRecordedFinger, pixel); break;
        case Phase::Up: releaseFinger(kRecordedFinger, pixel); break;
        case Phase::Move: move(kRecordedFinger, pixel); break;
    }
}

void PointerDispatcher::click(std::string_view path) {
    const std::string where = "click on '" + std::string(path) + "'";
    GameObject* target = Runtime::hasCurrent() ? Runtime::current().find(path, true) : nullptr;
    if (!target) {
        Log::error(where + ": there is no such object");
        return;
    }
    if (!target->activeInHierarchy()) {
        Log::error(where + ": it is hidden");
        return;
    }
    UiNode node;
    // The handler must sit on the named object itself; a label inside a button is refused although
    // its parent would take the click.
    if (!Canvas::locate(*target, node) || handlerObject(target) != target) {
        Log::error(where + ": it is not a control");
        return;
    }
    const Vec2 centre = node.pixelBounds().center();
    // A person's click lands on whatever is on top; say so when that is not the control.
    if (GameObject* top = handlerObject(raycast(centre)); top != target)
        Log::error(where + ": its centre is covered by '" + (top ? top->path() : std::string("nothing")) + "'");
    // The click goes ahead after the covered error too, and then reaches whatever handler is on
    // top at that point.
    press(PointerEvent::kMousePointer, centre);
    release(PointerEvent::kMousePointer, centre);
}

// Finds the pointer's entry or adds one on first use. The reference points into pointers_, so
// adding or erasing an entry can invalidate it.
PointerDispatcher::Pointer& PointerDispatcher::pointer(int64_t id) {
    for (Pointer& p : pointers_) {
        if (p.event.pointerId == id) return p;
    }
    pointers_.push_back({});
    pointers_.back().event.pointerId = id;
    return pointers_.back();
}

void PointerDispatcher::move(int64_t id, Vec2 pixel) {
    Pointer& p = pointer(id);
    p.event.position = pixel;
    hover(p, handlerObject(raycast(pixel)));
    // The drag follows the object that was pressed, even when the pointer has moved off it.
    if (GameObject* pressed = p.pressed.get()) send(pressed, &PointerHandler::onDrag, p.event);
}

void PointerDispatcher::press(int64_t id, Vec2 pixel) {
    Pointer& p = pointer(id);
    p.event.position = pixel;
    p.event.pressPosition = pixel;
    GameObject* target = handlerObject(raycast(pixel));
    // A finger may arrive with no motion before it, so hovering here gives the target its enter
    // before its down.
    hover(p, target);
    // Null when nothing was hit; release then does nothing for this press.
    p.pressed = target;
    send(target, &PointerHandler::onPointerDown, p.event);
}

void PointerDispatcher::pressFinger(int64_t id, Vec2 pixel) {
    TouchMode::touched();
    press(id, pixel);
}

void PointerDispatcher::releaseFinger(int64_t id, Vec2 pixel) {
    // The release must come first: leave keeps the entry of a pointer that is still pressed, so
    // the other order would leave a stale finger behind.
    release(id, pixel);
    leave(id);
}

void PointerDispatcher::release(int64_t id, Vec2 pixel) {
    Pointer& p = pointer(id);
    p.event.position = pixel;
    GameObject* target = p.pressed.get();
    // Cleared before the handlers run, so a repeated release finds nothing pressed and sends no
    // second up.
    p.pressed.reset();
    if (!target) return;
    const PointerEvent event = p.event;
    send(target, &PointerHandler::onPointerUp, event);
    // This raycast runs after onPointerUp, so it sees any change that handler made to the UI.
    // Sliding off the object before letting go gives an up but no click.
    if (handlerObject(raycast(pixel)) == target) send(target, &PointerHandler::onPointerClick, event);
}

void PointerDispatcher::leave(int64_t id) {
    Pointer& p = pointer(id);
    hover(p, nullptr);
    // The mouse keeps its entry for good, while a lifted finger's is dropped so that the list does
    // not grow with new finger ids.
    if (id != PointerEvent::kMousePointer && !p.pressed)
        std::erase_if(pointers_, [id](const Pointer& q) { return q.event.pointerId == id; });
}

void PointerDispatcher::hover(Pointer& p, GameObject* target) {
    GameObject* old = p.hovered.get();
    if (old == target) return;
    // Recorded before the calls, so the new target already counts as hovered while the exit and
    // enter handlers run.
    p.hovered = target;
    const PointerEvent event = p.event;
    if (old) send(old, &PointerHandler::onPointerExit, event);
    if (target) send(target, &PointerHandler::onPointerEnter, event);
}

// By index: a handler may add components to the object while it runs.
void PointerDispatcher::send(GameObject* target, Hook hook, const PointerEvent& event) {
    if (!target) return;
    for (size_t i = 0; i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        // Checked on each pass, so a handler that disables a later component keeps that one from
        // getting the event.
        if (!c->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<PointerHandler*>(c)) (handler->*hook)(event);
    }
}

}  // namespace engine
