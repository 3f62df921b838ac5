/*
 * Gives the render tests a scene without a window, a few colours, a colour comparison and a
 * capture of logged errors. A test adds sprites, calls frame() to advance the runtime by one tick,
 * and reads pixels back with at(), which goes through the current camera. Nothing is drawn between
 * those calls, so changes show only after another frame().
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::test {

// Alpha is not compared. The default tolerance of 0.06 is about 15 steps of an 8-bit channel.
inline bool sameColor(const Color& a, const Color& b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

inline constexpr Color kBackground{0.1f, 0.1f, 0.1f, 1.0f};
inline constexpr Color kRed{0.9f, 0.1f, 0.1f, 1.0f};
inline constexpr Color kBlue{0.1f, 0.2f, 0.9f, 1.0f};

// Captures error lines for the duration of a test.
class ErrorLog {
public:
    ErrorLog() {
        Log::setEcho(false);
        Log::setSink([this](Log::Level level, std::string_view text) {
            if (level == Log::Level::Error) lines.emplace_back(text);
        });
    }
    ~ErrorLog() {
        // The sink writes into this object, so it must be removed before the lines are destroyed.
        Log::setSink(nullptr);
        Log::setEcho(true);
    }
    bool contains(std::string_view part) const {
        for (const auto& l : lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;
};

// A runtime with a headless render system and one camera: 10 world units
// high, centred on the origin, on a dark background.
class HeadlessScene : public ::testing::Test {
protected:
    explicit HeadlessScene(int width = 200, int height = 100) : render(RenderSystem::createHeadless(width, height)) {
        runtime.addSystem(render.get());
        camera = runtime.createObject("Camera")->addComponent<Camera>();
        camera->backgroundColor = kBackground;
    }

    SpriteRenderer* sprite(const std::string& name, ShapeKind kind, Vec2 position, Vec2 size, Color color,
                           GameObject* parent = nullptr) {
        GameObject* go = runtime.createObject(name, parent);
        // The position is relative to the parent when one is given.
        go->transform().setLocalPosition(position);
        auto* s = go->addComponent<SpriteRenderer>();
        s->shape.kind = kind;
        s->size = size;
        s->color = color;
        return s;
    }

    void frame() { runtime.tick(1.0 / 60.0); }

    // The colour drawn at a world point.
    Color at(Vec2 world) const {
        // At the default 200 x 100 a unit is 10 pixels and y is turned over, so world (-4, 3) is
        // read at pixel (60, 20). Flooring picks the pixel that contains the point.
        const Vec2 p = camera->worldToPixels(render->frame().width(), render->frame().height()).apply(world);
        return render->frame().pixel(int(std::floor(p.x)), int(std::floor(p.y)));
    }

    Runtime runtime;
    std::unique_ptr<RenderSystem> render;
    // The object belongs to the runtime; a test that calls destroyAll() must set a new camera
    // before using at().
    Camera* camera = nullptr;
};

}  // namespace engine::test
