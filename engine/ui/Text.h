#pragma once
#include <cstdint>
#include <string>

#include "engine/core/FieldValue.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A text label in its rectangle. fontSize is in canvas units, so labels
// scale with the canvas. The layout is kept and redone only when the text,
// size, rectangle or alignment change. Labels catch no pointer events
// unless raycastTarget is set. A label that names a key (a key of the
// current StringTable) shows that key's text in the current language, read
// again only when the language changes; code that sets text clears key.
class Text : public Graphic {
public:
    std::string key;
    std::string text;
    float fontSize = 32.0f;
    TextAlignment alignment = TextAlignment::UpperLeft;

    Text() { raycastTarget = false; }
    // Shows a text of its own, no longer the key's.
    void setText(std::string value);
    // Shows the text of another key of the string table; the same key
    // again changes nothing.
    void setKey(const std::string& value);
    void awake() override { resolveKey(); }
    void draw(Painter& painter, const UiNode& node) override;
    // For the state dump: the size in frame pixels of the text as last
    // drawn ([width, height], unturned), null before the first draw; a
    // text wider or taller than its rectangle spills out of it.
    FieldValue liveState() const;

private:
    void resolveKey();

    TextLayout layout_;
    std::uint32_t resolvedRevision_ = 0;
    bool drawn_ = false;
};

}  // namespace engine
