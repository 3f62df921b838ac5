/*
 * Builds the duel scene in a scratch runtime and renders its arenas one after another into a small
 * picture, which is copied into a grid on one large sheet with a label below. The sheet is written
 * as a PNG once the scene has been torn down. Failures come back as one line in error.
 */
#include "ArenaSheet.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/data/Content.h"
#include "engine/render/FontList.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/ObjectPicture.h"
#include "engine/render/Painter.h"
#include "engine/render/PngWriter.h"
#include "engine/render/TextLayout.h"
#include "game/common/DuelScenes.h"
#include "game/flow/twoPlayerGameManagement.h"

namespace {

constexpr int kColumns = 6;
constexpr int kPictureWidth = 384;
constexpr int kPictureHeight = 216;
constexpr int kLabelHeight = 34;
constexpr int kGap = 8;
constexpr int kLabelPixels = 22;
// What the arena camera shows of an arena (position and half height of
// the scene's camera), behind it the scene's default sky.
const engine::ObjectPicture::View kArenaView{{0.0f, 4.0f}, 14.0f, engine::Color::fromHex(0x8EC5FCFF)};

// The text is centred in a box as wide as a picture, and the transform only moves that box to
// topLeft.
void drawLabel(engine::Painter& painter, const std::string& text, engine::Vec2 topLeft) {
    engine::TextLayout layout;
    layout.build(painter.glyphs(), text, kLabelPixels, {float(kPictureWidth), float(kLabelHeight)},
                 engine::TextAlignment::MiddleCenter);
    painter.drawText(layout, engine::Affine2{1, 0, 0, 1, topLeft.x, topLeft.y}, engine::Color::white());
}

}  // namespace

bool ArenaSheet::write(engine::Content& content, const std::string& path, std::string& error) {
    engine::Runtime scratch;
    std::vector<engine::GameObject*> roots;
    if (!content.buildScene(scratch, std::string(DuelScenes::Game), roots)) {
        error = "cannot build the arena scene for the arena sheet";
        return false;
    }
    const auto* flow = scratch.findObjectOfType<twoPlayerGameManagement>(true);
    // Stopping on an empty list also avoids making a sheet with zero rows.
    if (!flow || flow->levels.empty()) {
        error = "the arena scene lists no arenas for the arena sheet";
        return false;
    }
    std::vector<std::string> faces;
    std::string fontProblem;
    engine::FontList::read(content.folder().generic_string(), faces, fontProblem);
    engine::GlyphCache glyphs(faces);

    const int count = int(flow->levels.size());
    // Rounds up so that a partly filled row gets its space: 20 arenas give 25 / 6 = 4 rows, and 6
    // give 11 / 6 = 1.
    const int rows = (count + kColumns - 1) / kColumns;
    const int cellHeight = kPictureHeight + kLabelHeight;
    // One extra gap closes the right and bottom edges. The width is 6 * 392 + 8 = 2360 pixels, and
    // four rows are 4 * 258 + 8 = 1040 high.
    engine::Framebuffer sheet(kColumns * (kPictureWidth + kGap) + kGap, rows * (cellHeight + kGap) + kGap);
    sheet.clear(engine::Color::fromHex(0x202830FF));
    engine::Painter painter(sheet, glyphs);
    // One buffer serves all arenas; each picture must be drawn onto the sheet before the next one
    // overwrites it.
    engine::Framebuffer picture(kPictureWidth, kPictureHeight);
    for (int i = 0; i < count; ++i) {
        // Index 7 is column 1 of row 1, so its corner is at x = 8 + 392 = 400 and y = 8 + 258 =
        // 266.
        const engine::Vec2 topLeft{float(kGap + (i % kColumns) * (kPictureWidth + kGap)),
                                   float(kGap + (i / kColumns) * (cellHeight + kGap))};
        const engine::GameObject* arena = flow->levels[size_t(i)].get();
        // An empty entry keeps its cell, black and labelled "(none)", so the numbers still match
        // positions in the list.
        if (arena) engine::ObjectPicture::render(*arena, kArenaView, picture, glyphs);
        else picture.clear(engine::Color::black());
        painter.drawImage(picture, topLeft, {float(kPictureWidth), float(kPictureHeight)}, engine::Color::white());
        drawLabel(painter, std::to_string(i + 1) + "  " + (arena ? arena->name() : std::string("(none)")),
                  topLeft + engine::Vec2{0.0f, float(kPictureHeight)});
    }
    for (engine::GameObject* root : roots) scratch.destroyImmediate(root);
    if (!engine::PngWriter::write(sheet, path)) {
        error = "cannot write the arena sheet to '" + path + "'";
        return false;
    }
    return true;
}
