#pragma once
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

// A runtime with a headless screen (and the shipped fonts), pointer events
// and one canvas at the reference resolution unless a test picks another
// screen.
class UiScene : public ::testing::Test {
protected:
    explicit UiScene(int width = 1920, int height = 1080)
        : render(RenderSystem::createHeadless(width, height)), pointers(*render) {
        render->loadFonts(SD_SOURCE_DIR "/content");
        runtime.addSystem(render.get());
        canvas = runtime.createObject("Canvas")->addComponent<Canvas>();
    }

    // A UI object placed by anchors (canvas units, y up).
    GameObject* element(const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size,
                        GameObject* parent = nullptr) {
        GameObject* go = runtime.createObject(name, parent ? parent : &canvas->gameObject());
        auto* rt = go->addComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = anchor;
        rt->pivot = pivot;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return go;
    }

    void frame() { runtime.tick(1.0 / 60.0); }

    // Synthesised SDL events, as the window's event loop would hand them on.
    void mouse(Uint32 type, Vec2 at, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = int(at.x);
            e.motion.y = int(at.y);
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(at.x);
            e.button.y = int(at.y);
        }
        render->events().dispatch(e);
    }
    void moveTo(Vec2 at) { mouse(SDL_MOUSEMOTION, at); }
    void click(Vec2 at) {
        moveTo(at);
        mouse(SDL_MOUSEBUTTONDOWN, at);
        mouse(SDL_MOUSEBUTTONUP, at);
    }
    void finger(Uint32 type, SDL_FingerID id, Vec2 pixel, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = pixel.x / float(render->frame().width());
        e.tfinger.y = pixel.y / float(render->frame().height());
        render->events().dispatch(e);
    }

    Runtime runtime;
    std::unique_ptr<RenderSystem> render;
    PointerDispatcher pointers;
    Canvas* canvas = nullptr;
};

}  // namespace engine::test
