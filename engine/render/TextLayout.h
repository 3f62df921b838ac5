#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/TextAlignment.h"

namespace engine {

class GlyphCache;

// The glyphs of one label placed in its box (pixels, y down from the box's
// top-left). A label keeps its layout and rebuilds it only when its text,
// size, box or alignment change, so unchanged text costs no new work.
class TextLayout {
public:
    struct Placed {
        int32_t glyph;  // index into the glyph cache
        Vec2 pen;       // on the baseline
    };

    // Lines break at '\n'; bad UTF-8 shows as U+FFFD.
    void build(GlyphCache& glyphs, std::string_view text, int pixelSize, Vec2 box, TextAlignment alignment);
    bool matches(const GlyphCache& glyphs, std::string_view text, int pixelSize, Vec2 box,
                 TextAlignment alignment) const;

    const std::vector<Placed>& glyphs() const { return placed_; }
    // Width of the widest line and height of all lines.
    Vec2 extent() const { return extent_; }

private:
    void layOut(GlyphCache& glyphs);

    std::string text_;
    int pixelSize_ = 0;
    Vec2 box_;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    uint32_t generation_ = ~0u;
    std::vector<Placed> placed_;
    std::vector<float> lineWidths_;
    Vec2 extent_;
};

}  // namespace engine
