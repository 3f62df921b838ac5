/*
 * Checks labels drawn through whole frames: where their ink falls, how often glyphs are rasterised
 * and how size follows the canvas scale. label builds the text object, frame draws it, and ink
 * counts bright pixels inside and outside its rectangle.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class Labels : public test::UiScene {
protected:
    // This screen is 2/3 of the reference, so a 600x120 label covers 400x80 pixels.
    Labels() : UiScene(1280, 720) {}
    Text* label(const std::string& text) {
        GameObject* go = element("Coins", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600.0f, 120.0f});
        auto* t = go->addComponent<Text>();
        t->text = text;
        t->fontSize = 60.0f;
        t->alignment = TextAlignment::MiddleCenter;
        return t;
    }
    // White pixels inside and outside the label's rectangle.
    std::pair<int, int> ink(const Text& t) const {
        const Rect r = t.getComponent<RectTransform>()->screenRect();
        int in = 0, out = 0;
        for (int y = 0; y < render->frame().height(); ++y)
            for (int x = 0; x < render->frame().width(); ++x) {
                // Dim pixels are skipped; the others are placed by their centre, hence the added
                // 0.5.
                if (render->frame().pixel(x, y).r < 0.5f) continue;
                (r.contains({float(x) + 0.5f, float(y) + 0.5f}) ? in : out)++;
            }
        return {in, out};
    }
};

}  // namespace

TEST_F(Labels, ChineseLabelsDrawInsideTheirRectangle) {
    Text* t = label("签到成功 金币 +35");
    frame();
    const auto [in, out] = ink(*t);
    EXPECT_GT(in, 1500);
    EXPECT_EQ(out, 0);
}

TEST_F(Labels, AnUnchangedLabelCostsNoNewRasterising) {
    Text* t = label("体力 5");
    frame();
    // Read after the first frame, which has already filled the cache with this text's glyphs.
    const uint64_t warm = render->glyphs().rasterizedCount();
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(render->glyphs().rasterizedCount(), warm);
    t->text = "体力 4";
    frame();
    EXPECT_EQ(render->glyphs().rasterizedCount(), warm + 1) << "one new glyph";
}

TEST_F(Labels, FontSizeIsInCanvasUnits) {
    Text* t = label("M");
    // Makes scaleFactor the whole scale, so 1.5 stretches both width and height and the ink grows
    // by 1.5 x 1.5 = 2.25.
    canvas->scaleMode = CanvasScaleMode::ConstantPixelSize;
    frame();
    const int small = ink(*t).first;
    canvas->scaleFactor = 1.5f;
    frame();
    const int large = ink(*t).first;
    EXPECT_NEAR(double(large) / double(small), 2.25, 0.3) << "1.5 times the scale, 2.25 times the ink";
}
