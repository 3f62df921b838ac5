/*
 * Shows a label's own text or the string table's text for its key. draw refreshes the key's text
 * first, then rebuilds the layout only if it no longer matches, and records whether anything was
 * drawn for liveState.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/data/StringTable.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

const auto textRegistration = Graphic::graphicFields(registerComponent<Text>("Text"))
                                  .field("key", &Text::key)
                                  .field("text", &Text::text)
                                  .field("fontSize", &Text::fontSize)
                                  .field("alignment", &Text::alignment)
                                  .state([](const Text& label) { return label.liveState(); });

}  // namespace

void Text::setText(std::string value) {
    // With a key left in place, the next language change would overwrite this text.
    key.clear();
    text = std::move(value);
}

void Text::setKey(const std::string& value) {
    if (key == value) return;
    key = value;
    // Forgets the revision the old key was read at; otherwise resolveKey would take the old text
    // as current.
    resolvedRevision_ = 0;
    resolveKey();
}

void Text::resolveKey() {
    const StringTable& table = StringTable::current();
    if (key.empty() || resolvedRevision_ == table.revision()) return;
    text = table.text(key);
    resolvedRevision_ = table.revision();
}

FieldValue Text::liveState() const {
    if (!drawn_) return FieldValue::record({{"drawnSize", nullptr}});
    const Vec2 size = layout_.extent();
    return FieldValue::record({{"drawnSize", FieldValue::list({size.x, size.y})}});
}

void Text::draw(Painter& painter, const UiNode& node) {
    resolveKey();
    // Cleared first, so a label that returns early below reports a null size and not that of an
    // earlier draw.
    drawn_ = false;
    if (text.empty() || !std::isfinite(fontSize) || fontSize <= 0.0f) return;
    const float scale = node.canvasScale;
    // Size 32 at canvas scale 1.5 gives 48 pixels. The cap also bounds the value before it is
    // rounded to an int.
    const int pixelSize = int(std::lround(std::min(fontSize * scale, 1024.0f)));
    if (pixelSize < 1) return;
    const Vec2 box = node.rect.size() * scale;
    if (!layout_.matches(painter.glyphs(), text, pixelSize, box, alignment))
        layout_.build(painter.glyphs(), text, pixelSize, box, alignment);
    // Layout pixels run right and down from the rectangle's top-left.
    const Affine2 layoutToLocal{1.0f / scale, 0, 0, -1.0f / scale, node.rect.min.x, node.rect.max.y};
    painter.drawText(layout_, node.toPixels * layoutToLocal, drawColor());
    drawn_ = true;
}

}  // namespace engine
