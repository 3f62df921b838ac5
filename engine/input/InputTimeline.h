#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/Key.h"

namespace engine {

class InputSystem;

// Recorded input for headless runs (--input FILE): JSON lines such as
//   {"t": 1.25, "action": "move", "player": 1, "value": [1, 0], "phase": "performed"}
//   {"t": 2.0, "key": "L", "value": 1}
// t is in seconds of unscaled time since start, so entries still arrive
// while the game is paused. An action entry feeds the action as a device
// would ("phase": "cancelled" feeds zero; a number value v is [v, 0]); a
// key entry presses (1) or releases (0) the key. Entries go through the
// InputSystem's queue, so edges and phases are those of real devices.
class InputTimeline {
public:
    explicit InputTimeline(InputSystem& input) : input_(input) {}

    // Bad lines are reported one by one ("FILE:LINE: problem") and skipped.
    // False when the file cannot be read.
    bool load(const std::string& path);
    void loadText(std::string_view text, std::string_view source);

    // Feeds every entry due at or before `seconds` that was not fed yet.
    void advance(double seconds);
    size_t size() const { return entries_.size(); }
    bool finished() const { return next_ == entries_.size(); }

private:
    struct Entry {
        double t = 0.0;
        Key key;  // valid for key entries
        std::string action;
        int player = 1;
        Vec2 value{};
    };
    // Empty on success, else the problem.
    std::string parseLine(std::string_view line, Entry& out) const;

    InputSystem& input_;
    std::vector<Entry> entries_;
    size_t next_ = 0;
};

}  // namespace engine
