#pragma once
#include <string_view>

#include "engine/core/Vec2.h"

namespace engine {

// Where recorded pointer input goes (the UI's pointer dispatcher), so an
// input timeline can use the menus as a person does.
class PointerInput {
public:
    enum class Phase { Down, Up, Move };

    virtual ~PointerInput() = default;
    // The mouse pointer at a frame pixel (origin top-left, y down).
    virtual void pointer(Vec2 pixel, Phase phase) = 0;
    // One finger on a touch screen at a frame pixel, as a phone reports it.
    virtual void touch(Vec2 pixel, Phase phase) = 0;
    // Presses and releases at the centre of the rectangle of the object at
    // that path; an error line when it is hidden or not a control.
    virtual void click(std::string_view path) = 0;
};

}  // namespace engine
