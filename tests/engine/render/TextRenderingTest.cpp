/*
 * Checks text drawing into a 240x80 memory frame, from the font list through glyph cache and
 * layout to painter. The tests go through Label, whose draw clears the frame, rebuilds the layout
 * if its inputs changed, paints white on black and returns the number of bright pixels. They then
 * read that count, the layout, the frame or the cache's raster counter. A Label keeps its cache
 * between draws, which the caching test depends on.
 */
#include <gtest/gtest.h>

#include "engine/render/FontList.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Painter.h"
#include "engine/render/TextLayout.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;

namespace {

// Pixels of the label's colour (white on black), anywhere in the frame.
int inkedPixels(const Framebuffer& frame) {
    int n = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) n += frame.pixel(x, y).r > 0.5f ? 1 : 0;
    return n;
}

// The faces the shipped content lists: Latin first, then Chinese.
std::vector<std::string> shippedFaces() {
    std::vector<std::string> paths;
    std::string error;
    EXPECT_TRUE(FontList::read(SD_SOURCE_DIR "/content", paths, error)) << error;
    return paths;
}

struct Label {
    GlyphCache glyphs;
    Framebuffer frame{240, 80};
    // Members are built in declaration order, so glyphs and frame must stay above the painter that
    // takes them.
    Painter painter{frame, glyphs};
    TextLayout layout;

    explicit Label(const std::vector<std::string>& faces = shippedFaces()) : glyphs(faces) {}
    int draw(std::string_view text, TextAlignment alignment = TextAlignment::MiddleCenter) {
        frame.clear(Color::black());
        // The layout is reused while text, size, box and alignment match, so both calls must be
        // given the same values.
        if (!layout.matches(glyphs, text, 32, {240, 80}, alignment)) layout.build(glyphs, text, 32, {240, 80}, alignment);
        painter.drawText(layout, {}, Color::white());
        return inkedPixels(frame);
    }
};

}  // namespace

TEST(TextRendering, ChineseComesFromTheFallbackFontWithInk) {
    Label label;
    const int chinese = label.draw("签到金币");
    EXPECT_GT(chinese, 400) << "four CJK glyphs leave clear ink";
    ASSERT_EQ(label.layout.glyphs().size(), 4u);
    // Font numbers follow the order of the face list, so 1 is the second, Chinese face.
    EXPECT_EQ(label.glyphs.glyph(label.layout.glyphs()[0].glyph).font, 1) << "drawn by the fallback face";
    EXPECT_GT(label.draw("Ammo 12"), 200);
}

TEST(TextRendering, UnchangedTextRasterisesNothingNew) {
    Label label;
    label.draw("体力 5");
    const uint64_t afterFirst = label.glyphs.rasterizedCount();
    label.draw("体力 5");
    label.draw("体力 5");
    EXPECT_EQ(label.glyphs.rasterizedCount(), afterFirst);
    // The second 5 reuses the first one's raster, so a changed string alone adds nothing; the 6
    // below adds one.
    label.draw("体力 55");
    EXPECT_EQ(label.glyphs.rasterizedCount(), afterFirst) << "same glyphs, new text: still cached";
    label.draw("体力 6");
    EXPECT_EQ(label.glyphs.rasterizedCount(), afterFirst + 1) << "only the new glyph";
}

TEST(TextRendering, AlignmentPlacesTheLineInItsBox) {
    Label label;
    auto inkSpan = [&](TextAlignment alignment) {
        label.draw("Hi", alignment);
        int lo = 240, hi = -1;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 240; ++x)
                if (label.frame.pixel(x, y).r > 0.5f) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        return std::pair{lo, hi};
    };
    const auto left = inkSpan(TextAlignment::UpperLeft);
    const auto centre = inkSpan(TextAlignment::MiddleCenter);
    const auto right = inkSpan(TextAlignment::LowerRight);
    EXPECT_LT(left.first, 10);
    EXPECT_NEAR((centre.first + centre.second) / 2.0, 120.0, 4.0);
    EXPECT_GT(right.second, 230);
}

TEST(TextRendering, BadUtf8AndMissingFontsNeverCrash) {
    {
        Label label;
        // The bytes ff and fe never occur in UTF-8, and e4 b8 begins a three-byte character that
        // the string cuts off.
        EXPECT_GT(label.draw("ok \xff\xfe end \xe4\xb8"), 0);
    }
    // The log must exist before the cache is built, since the unreadable face is reported during
    // construction.
    test::ErrorLog log;
    Label broken({"/no/such/font.ttf", shippedFaces().at(1)});
    EXPECT_TRUE(log.contains("/no/such/font.ttf"));
    EXPECT_GT(broken.draw("still drawn by the fallback"), 0);
    GlyphCache none({"/no/such/font.ttf", "/nor/this.ttc"});
    EXPECT_FALSE(none.hasFont());
    EXPECT_EQ(none.glyphIndex('A', 20), -1);
}
