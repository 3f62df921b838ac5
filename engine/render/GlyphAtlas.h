#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// 8-bit coverage pages that glyph bitmaps are packed into, shelf by shelf.
// A bounded number of pages keeps memory in check; when they are full the
// owner starts over.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 8;

    struct Slot {
        uint16_t page = 0;
        uint16_t x = 0;
        uint16_t y = 0;
    };

    // Reserves room for a width x height bitmap; false when the pages are full.
    bool allocate(int width, int height, Slot& slot);
    uint8_t* at(const Slot& slot) { return pages_[slot.page].data() + size_t(slot.y) * kPageSize + slot.x; }
    const uint8_t* at(const Slot& slot) const { return pages_[slot.page].data() + size_t(slot.y) * kPageSize + slot.x; }
    void clear();
    int pageCount() const { return int(pages_.size()); }

private:
    std::vector<std::vector<uint8_t>> pages_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
