#pragma once
#include <string>

namespace engine {
class Content;
}

// A contact sheet of the duel's arenas for review: every arena of the match
// flow's levels, in cycle order, pictured from the arena scene as the
// menu's arena pictures are (the real content, nothing woken), in a grid
// with its number and name under each picture, written as one PNG.
class ArenaSheet {
public:
    // False with one line in error when the scene cannot be built, it lists
    // no arenas or the file cannot be written.
    static bool write(engine::Content& content, const std::string& path, std::string& error);
};
