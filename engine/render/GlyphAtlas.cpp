/*
 * Packs bitmaps left to right on shelves, going down to a new shelf when a row is full and to a
 * new page when the shelves reach the bottom; earlier pages are not revisited.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

namespace engine {

bool GlyphAtlas::allocate(int width, int height, Slot& slot) {
    // One pixel of space around each bitmap keeps filtered samples clean.
    const int w = width + 1;
    const int h = height + 1;
    if (w > kPageSize || h > kPageSize) return false;
    if (!pages_.empty() && shelfX_ + w > kPageSize) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // On failure slot is left untouched, though the shelf may already have moved down.
    if (pages_.empty() || shelfY_ + h > kPageSize) {
        if (int(pages_.size()) == kMaxPages) return false;
        pages_.emplace_back(size_t(kPageSize) * kPageSize, uint8_t(0));
        shelfX_ = shelfY_ = shelfHeight_ = 0;
    }
    slot = {uint16_t(pages_.size() - 1), uint16_t(shelfX_), uint16_t(shelfY_)};
    shelfX_ += w;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::clear() {
    pages_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

}  // namespace engine
