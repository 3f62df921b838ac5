#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Vec2.h"
#include "engine/input/Key.h"
#include "engine/input/PointerInput.h"

namespace engine {

class InputSystem;

// Recorded input for headless runs (--input FILE): JSON lines such as
//   {"t": 1.25, "action": "move", "player": 1, "value": [1, 0], "phase": "performed"}
//   {"t": 2.0, "key": "L", "value": 1}
//   {"t": 3.0, "pointer": [640, 360], "phase": "down"}
//   {"t": 4.0, "click": "MenuCanvas/MainPanel/SettingsButton"}
// t is in seconds of unscaled time since start, so entries still arrive
// while the game is paused. An action entry feeds the action as a device
// would ("phase": "cancelled" feeds zero; a number value v is [v, 0]); a
// key entry presses (1) or releases (0) the key. Entries go through the
// InputSystem's queue, so edges and phases are those of real devices.
// Pointer entries move ("move", the default), press ("down") or release
// ("up") the mouse pointer at a pixel of the frame; a click entry presses
// and releases at the centre of the named object's rectangle. Both go to
// the pointer input given with setPointerInput, at the frame they are due.
class InputTimeline {
public:
    explicit InputTimeline(InputSystem& input) : input_(input) {}

    // Where pointer and click entries go; without one they are reported
    // as they fall due and dropped.
    void setPointerInput(PointerInput* pointer) { pointer_ = pointer; }

    // Bad lines are reported one by one ("FILE:LINE: problem") and skipped.
    // False when the file cannot be read.
    bool load(const std::string& path);
    void loadText(std::string_view text, std::string_view source);

    // Feeds every entry due at or before `seconds` that was not fed yet.
    void advance(double seconds);
    size_t size() const { return entries_.size(); }
    bool finished() const { return next_ == entries_.size(); }

private:
    enum class Kind { Key, Action, Pointer, Click };
    struct Entry {
        double t = 0.0;
        Kind kind = Kind::Action;
        Key key;
        std::string action;  // the action, or the clicked object's path
        int player = 1;
        Vec2 value{};        // also the pointer's pixel
        PointerInput::Phase phase = PointerInput::Phase::Move;
    };
    // Empty on success, else the problem.
    std::string parseLine(std::string_view line, Entry& out) const;
    std::string parsePointer(const nlohmann::json& j, Entry& out) const;
    std::string parseAction(const nlohmann::json& j, Entry& out) const;
    void feed(const Entry& entry);

    InputSystem& input_;
    PointerInput* pointer_ = nullptr;
    std::vector<Entry> entries_;
    size_t next_ = 0;
};

}  // namespace engine
