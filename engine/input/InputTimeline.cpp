/*
 * Parses recorded input, one JSON object per line, into entries ordered by time and replays them
 * as the clock passes. loadText splits the text and hands each line to parseLine, which picks a
 * parser by the field present; good entries join entries_. advance then walks forward from next_,
 * and feed sends key and action entries to the InputSystem queue and the others straight to the
 * pointer input. Entries before next_ have been dealt with and are not revisited.
 */
#include "engine/input/InputTimeline.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/FileReader.h"

namespace engine {
namespace {

using nlohmann::json;

// Bad lines reported one by one; the rest are counted in one line, so a
// huge bad file cannot flood the log.
constexpr size_t kMaxReportedLines = 20;
// Longest name echoed in an error line.
constexpr size_t kMaxNameShown = 64;
// Longest object path a click may name (it is echoed when the click misses).
constexpr size_t kMaxPathLength = 1024;

// [x, y], a number v as [v, 0], or true/false as 1/0.
bool readValue(const json& j, Vec2& out) {
    // Booleans, numbers and arrays are told apart by JSON type, so true gives [1, 0], 0.5 gives
    // [0.5, 0], and an array must hold exactly two numbers.
    if (j.is_boolean()) {
        out = {j.get<bool>() ? 1.0f : 0.0f, 0};
        return true;
    }
    if (j.is_number()) {
        out.y = 0;
        return readFloat(j, out.x);
    }
    return j.is_array() && j.size() == 2 && readFloat(j[0], out.x) && readFloat(j[1], out.y);
}

}  // namespace

// The result tells only whether the file could be read; bad lines inside it are logged and still
// give true.
bool InputTimeline::load(const std::string& path) {
    std::string text;
    std::string problem;
    if (!FileReader::readText(path, text, problem)) {
        Log::error(path + ": cannot read the input file");
        return false;
    }
    loadText(text, path);
    return true;
}

// May be called again, even during playback: new entries are merged by time with those not yet
// fed, and the sort starts at next_ so the fed ones keep their places. A new entry whose time has
// already passed is fed at the next advance.
void InputTimeline::loadText(std::string_view text, std::string_view source) {
    size_t lineNumber = 0;
    size_t badLines = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline; the remaining text then becomes empty, which ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank lines are skipped, so reported numbers match the file.
        ++lineNumber;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        Entry entry;
        std::string problem = parseLine(line, entry);
        if (problem.empty()) {
            entries_.push_back(std::move(entry));
        } else if (++badLines <= kMaxReportedLines) {
            Log::error(std::string(source) + ":" + std::to_string(lineNumber) + ": " + problem);
        }
    }
    // With 25 bad lines, 20 are logged individually and this line reports the other 5.
    if (badLines > kMaxReportedLines) {
        Log::error(std::string(source) + ": " + std::to_string(badLines - kMaxReportedLines) +
                   " more bad lines were skipped");
    }
    // Entries at the same time keep their file order.
    std::stable_sort(entries_.begin() + std::ptrdiff_t(next_), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.t < b.t; });
}

// The first field found decides the kind, in the order key, click, pointer, touch, action; an
// object with both "key" and "action" is a key entry. On failure the entry may be partly filled,
// and loadText discards it.
std::string InputTimeline::parseLine(std::string_view line, Entry& out) const {
    json j;
    std::string problem;
    if (!parseJson(line, j, problem)) return problem;
    if (!j.is_object()) return "expected one JSON object";
    if (!j.contains("t") || !readDouble(j["t"], out.t) || out.t < 0)
        return "\"t\" must be a finite time in seconds, 0 or more";
    if (j.contains("key")) {
        out.kind = Kind::Key;
        if (!j["key"].is_string()) return "\"key\" must be a key name";
        out.key = Key::named(j["key"].get<std::string>());
        if (!out.key.valid()) return "unknown key " + quotedForLog(j["key"].get<std::string>(), kMaxNameShown);
        if (!j.contains("value") || !readValue(j["value"], out.value))
            return "a key entry needs \"value\" 1 (down) or 0 (up)";
        return {};
    }
    if (j.contains("click")) {
        out.kind = Kind::Click;
        if (!j["click"].is_string() || j["click"].get<std::string>().empty() ||
            j["click"].get<std::string>().size() > kMaxPathLength)
            return "\"click\" must be an object path of at most " + std::to_string(kMaxPathLength) + " bytes";
        out.action = j["click"].get<std::string>();
        return {};
    }
    if (j.contains("pointer")) return parsePointer(j, "pointer", Kind::Pointer, out);
    if (j.contains("touch")) return parsePointer(j, "touch", Kind::Touch, out);
    return parseAction(j, out);
}

std::string InputTimeline::parsePointer(const json& j, const char* name, Kind kind, Entry& out) const {
    out.kind = kind;
    const json& at = j[name];
    if (!at.is_array() || at.size() != 2 || !readFloat(at[0], out.value.x) || !readFloat(at[1], out.value.y))
        return "\"" + std::string(name) + "\" must be [x, y] in frame pixels";
    // A missing phase, or one that is not a string, counts as a move; any other unknown string is
    // an error.
    const std::string phase = j.contains("phase") && j["phase"].is_string() ? j["phase"].get<std::string>() : "move";
    if (phase == "down") out.phase = PointerInput::Phase::Down;
    else if (phase == "up") out.phase = PointerInput::Phase::Up;
    else if (phase == "move") out.phase = PointerInput::Phase::Move;
    else return "a " + std::string(name) + " \"phase\" must be down, up or move";
    return {};
}

std::string InputTimeline::parseAction(const json& j, Entry& out) const {
    out.kind = Kind::Action;
    if (!j.contains("action") || !j["action"].is_string()) return "expected \"key\", \"action\", \"pointer\", \"touch\" or \"click\"";
    out.action = j["action"].get<std::string>();
    // This checks only that the player is an integer. A player such as 3 is turned away by the
    // action lookup below, since actions exist only for players 1 to kPlayers.
    if (j.contains("player") && !readInt(j["player"], out.player)) return "\"player\" must be 1 or 2";
    // The action must already exist when the line is parsed, so bindings that introduce new action
    // names have to be loaded before the timeline.
    if (!input_.action(out.player, out.action))
        return "no action " + quotedForLog(out.action, kMaxNameShown) + " for player " + std::to_string(out.player);
    // A phase that is not a string becomes empty here and then fails the check below, because the
    // field is present.
    const std::string phase = j.contains("phase") && j["phase"].is_string() ? j["phase"].get<std::string>() : "";
    if (j.contains("phase") && phase != "started" && phase != "performed" && phase != "cancelled")
        return "\"phase\" must be started, performed or cancelled";
    // A cancelled phase wins over any "value" in the entry. Otherwise the value is used, and a
    // started or performed phase without one feeds [1, 0].
    if (phase == "cancelled") {
        out.value = {};
    } else if (j.contains("value")) {
        if (!readValue(j["value"], out.value)) return "\"value\" must be a finite number, true/false or [x, y]";
    } else if (phase.empty()) {
        return "an action entry needs \"value\" or \"phase\"";
    } else {
        out.value = {1.0f, 0.0f};
    }
    return {};
}

void InputTimeline::advance(double seconds) {
    // The frame clock is a float: a little slack keeps entries at exact
    // frame times from arriving a frame late.
    constexpr double kSlack = 1e-4;
    // Entries are sorted by time, so the loop can stop at the first one not yet due. With a clock
    // of 0.49995, an entry at 0.5 is fed now, as 0.49995 plus the slack is 0.50005.
    for (; next_ < entries_.size() && entries_[next_].t <= seconds + kSlack; ++next_) feed(entries_[next_]);
}

void InputTimeline::feed(const Entry& e) {
    switch (e.kind) {
        // Key values are cut at one half: 1 is down, while 0.5 and below are up.
        case Kind::Key: input_.setKey(e.key, e.value.x > 0.5f); return;
        case Kind::Action: input_.setActionValue(e.player, e.action, e.value); return;
        case Kind::Pointer:
        case Kind::Touch:
        case Kind::Click: break;
    }
    // A dropped entry still counts as fed, since advance moves past it; setting a pointer input
    // later does not bring it back.
    if (!pointer_) {
        Log::error("input timeline: no pointer input here; a pointer, touch or click entry at t " + std::to_string(e.t) +
                   " was dropped");
        return;
    }
    if (e.kind == Kind::Pointer) pointer_->pointer(e.value, e.phase);
    else if (e.kind == Kind::Touch) pointer_->touch(e.value, e.phase);
    else pointer_->click(e.action);
}

}  // namespace engine
