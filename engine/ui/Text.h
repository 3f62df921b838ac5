#pragma once
#include <string>

#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A text label in its rectangle. fontSize is in canvas units, so labels
// scale with the canvas. The layout is kept and redone only when the text,
// size, rectangle or alignment change. Labels catch no pointer events
// unless raycastTarget is set.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 32.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;

    Text() { raycastTarget = false; }
    void draw(Painter& painter, const UiNode& node) override;

private:
    TextLayout layout_;
};

}  // namespace engine
