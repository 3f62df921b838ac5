#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace engine {
struct Collider2D;
}

// What the names of the shapes the duel bot's probes meet are to it
// (AINames' kinds), matched once per shape and kept by shape, so the probes
// compare no name lists in a physics step. A shape whose object is renamed
// is matched again; a destroyed one is forgotten. The few shapes around one
// bot fit in a small ring.
class AIShapeNames {
public:
    // The kinds of the name of the shape's object; 0 for none.
    uint32_t kinds(const engine::Collider2D* shape);

private:
    struct Entry {
        // The shape's identity: a new shape never has an old one's pair.
        uint32_t slot = 0;
        uint32_t generation = 0;
        std::string name;
        uint32_t kinds = 0;
    };
    static constexpr size_t kSize = 16;
    std::array<Entry, kSize> entries_;
    size_t next_ = 0;
};
