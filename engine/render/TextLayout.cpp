/*
 * Turns a label's text into glyph indices with pen positions inside a box. A caller asks matches()
 * first and calls build() when it fails; build() stores the inputs and runs layOut(), which
 * measures the lines and then aligns them. The indices belong to one generation of the glyph
 * cache, so that number is part of the comparison.
 */
#include "engine/render/TextLayout.h"

#include <cmath>

#include "engine/render/GlyphCache.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at text[i], advancing i.
char32_t nextCodepoint(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i++);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || lead > 0xF4) return kReplacement;
    // Keeps the lead byte's payload bits. For E2 82 AC, extra is 2, the mask 0x0F leaves 2, and
    // the loop builds 0x82 and then 0x20AC.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks a sequence is not consumed, so it starts the next one and a valid
        // character there is kept.
        if (i >= text.size() || (byte(i) & 0xC0) != 0x80) return kReplacement;
        cp = (cp << 6) | (byte(i++) & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as C1 BF for 0x7F, as well as surrogates and values past the
    // Unicode range.
    if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

}  // namespace

bool TextLayout::matches(const GlyphCache& glyphs, std::string_view text, int pixelSize, Vec2 box,
                         TextAlignment alignment) const {
    return generation_ == glyphs.generation() && pixelSize_ == pixelSize && box_ == box && alignment_ == alignment &&
           text_ == text;
}

void TextLayout::build(GlyphCache& glyphs, std::string_view text, int pixelSize, Vec2 box, TextAlignment alignment) {
    text_.assign(text);
    pixelSize_ = pixelSize;
    box_ = box;
    alignment_ = alignment;
    generation_ = glyphs.generation();
    layOut(glyphs);
    // The atlas may have started over half-way: the early indices are stale.
    if (generation_ != glyphs.generation()) {
        // Recorded before the pass, so if the atlas starts over yet again, matches() fails and the
        // label is rebuilt.
        generation_ = glyphs.generation();
        layOut(glyphs);
    }
}

void TextLayout::layOut(GlyphCache& glyphs) {
    placed_.clear();
    lineWidths_.clear();
    const FontMetrics m = glyphs.metrics(pixelSize_);
    // First pass: pens relative to each line's start; widths per line.
    float penX = 0.0f;
    int line = 0;
    char32_t previous = 0;
    for (size_t i = 0; i < text_.size();) {
        const char32_t cp = nextCodepoint(text_, i);
        if (cp == '\n') {
            lineWidths_.push_back(penX);
            penX = 0.0f;
            previous = 0;
            ++line;
            continue;
        }
        const int32_t index = glyphs.glyphIndex(cp, pixelSize_);
        // A skipped glyph leaves previous alone, so kerning joins its neighbours.
        if (index < 0) continue;
        if (previous) penX += glyphs.kerning(previous, cp, pixelSize_);
        // Until the second pass, pen.y holds the line number rather than a position.
        placed_.push_back({index, {penX, float(line)}});
        penX += glyphs.glyph(index).advance;
        previous = cp;
    }
    // The last line has no '\n' to end it. Empty text therefore counts as one line, and "a\n" as
    // two.
    lineWidths_.push_back(penX);
    float widest = 0.0f;
    for (float w : lineWidths_) widest = std::max(widest, w);
    extent_ = {widest, m.lineHeight * float(lineWidths_.size())};
    // Second pass: align lines in the box, on whole pixels for crisp glyphs.
    const float top = std::round((box_.y - extent_.y) * verticalPlacement(alignment_));
    for (Placed& p : placed_) {
        const size_t lineIndex = size_t(p.pen.y);
        // A 61-pixel line centred in a box of 100 has 39 to spare; half is 19.5, rounded to 20. A
        // line wider than the box gets a negative offset and overhangs.
        const float left = std::round((box_.x - lineWidths_[lineIndex]) * horizontalPlacement(alignment_));
        p.pen = {left + p.pen.x, top + m.ascent + m.lineHeight * float(lineIndex)};
    }
}

}  // namespace engine
