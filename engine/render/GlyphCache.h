#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GlyphAtlas.h"

namespace engine {

// One rasterised glyph: its bitmap in the atlas and where it sits relative
// to the pen on the baseline (pixels, y down).
struct Glyph {
    GlyphAtlas::Slot slot;
    uint16_t width = 0;
    uint16_t height = 0;
    int16_t left = 0;
    int16_t top = 0;
    float advance = 0.0f;
    uint8_t font = 0;  // which face drew it, by its place in the list (kerning applies within a face)
};

struct FontMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;  // below the baseline, negative
    float lineHeight = 0.0f;
};

// Glyphs by code point and pixel size, drawn once with SDL2_ttf and kept in
// an atlas. The font faces are tried in order: a code point comes from the
// first face that has it (Latin from the first, Chinese from a later one).
// Face files are opened through FileReader and read as glyphs need them. A
// face that cannot be opened is one error line; text that no face draws is
// not drawn.
class GlyphCache {
public:
    // No faces until openFaces: text draws nothing.
    GlyphCache();
    explicit GlyphCache(const std::vector<std::string>& facePaths);
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // Replaces the faces with these font files, in order of preference,
    // and drops every glyph. False when any of them could not be opened.
    bool openFaces(const std::vector<std::string>& paths);

    // Index of a glyph (rasterised on first use), or -1 when no face can
    // draw it. Indices stay valid until generation() changes.
    int32_t glyphIndex(char32_t codepoint, int pixelSize);
    const Glyph& glyph(int32_t index) const { return glyphs_[size_t(index)]; }
    const uint8_t* bitmap(const Glyph& g) const { return atlas_.at(g.slot); }
    static constexpr int bitmapStride() { return GlyphAtlas::kPageSize; }

    FontMetrics metrics(int pixelSize);
    // Extra advance between two glyphs of one face, in pixels.
    float kerning(char32_t left, char32_t right, int pixelSize);

    bool hasFont() const;
    // How many glyphs were rasterised so far: unchanged text costs none.
    uint64_t rasterizedCount() const { return rasterized_; }
    // Bumps when the atlas filled up and every glyph was dropped.
    uint32_t generation() const { return generation_; }

private:
    struct Fonts;
    bool rasterize(char32_t codepoint, int pixelSize, Glyph& out);
    void flush();

    std::unique_ptr<Fonts> fonts_;
    GlyphAtlas atlas_;
    std::vector<Glyph> glyphs_;
    std::unordered_map<uint64_t, int32_t> index_;
    std::unordered_map<uint64_t, float> kerning_;  // by pair and pixel size
    std::vector<uint8_t> scratch_;
    uint64_t rasterized_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
