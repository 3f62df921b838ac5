/*
 * Turns clip JSON into an AnimationClip and maps elapsed time to a time within the clip. parse
 * fills a local clip, handing each list entry to parseTrack or parseEvent; these return false with
 * a short problem, which parse prefixes with the clip's name and the entry's index. The first
 * problem ends parsing with nullopt, so a half-read clip never gets out.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/FieldValueJson.h"
#include "engine/core/MathUtil.h"
#include "engine/core/JsonRead.h"

namespace engine {
namespace {

// A missing key and a value of another type both give false and leave `out` as it was; a caller
// with an optional key has to test for its presence first.
bool text(const nlohmann::json& j, const char* key, std::string& out) {
    if (!j.contains(key) || !j[key].is_string()) return false;
    out = j[key].get<std::string>();
    return true;
}

bool parseTrack(const nlohmann::json& j, AnimationClip::Track& out, std::string& error) {
    if (!j.is_object() || !text(j, "component", out.component) || !text(j, "field", out.field)) {
        error = "a track needs \"component\" and \"field\" texts";
        return false;
    }
    // The path may be left out and then stays "", but a path of the wrong type is an error rather
    // than being taken as the default.
    if (j.contains("path") && !text(j, "path", out.path)) {
        error = "a track's \"path\" must be a text";
        return false;
    }
    if (!j.contains("curve")) {
        error = "a track needs a \"curve\"";
        return false;
    }
    return AnimationCurve::fromValue(fieldValueFromJson(j["curve"]), out.curve, error);
}

bool parseEvent(const nlohmann::json& j, AnimationClip::Event& out, std::string& error) {
    if (!j.is_object() || !j.contains("time") || !readFloat(j["time"], out.time) || !text(j, "call", out.operation)) {
        error = "an event is {\"time\": seconds, \"call\": \"operation\"}";
        return false;
    }
    return true;
}

}  // namespace

float AnimationClip::clipTime(float elapsed) const {
    // A clip whose keys all sit at time 0 has no length to repeat over.
    if (length <= 0.0f) return 0.0f;
    // With length 0.8 and 2.0 seconds elapsed, a looping clip is at 0.4 and any other is held at
    // 0.8.
    return loop ? math::repeat(elapsed, length) : std::min(elapsed, length);
}

std::optional<AnimationClip> AnimationClip::parse(const std::string& name, const nlohmann::json& j,
                                                  std::string& error) {
    AnimationClip clip;
    clip.name = name;
    if (!j.is_object() || !j.contains("tracks") || !j["tracks"].is_array()) {
        error = "clip '" + name + "': expected {\"tracks\": [...]}";
        return std::nullopt;
    }
    if (j.contains("loop") && !j["loop"].is_boolean()) {
        error = "clip '" + name + "': \"loop\" must be true or false";
        return std::nullopt;
    }
    // The type check above has to come first, because value() throws when the key holds something
    // other than a boolean.
    clip.loop = j.value("loop", true);
    for (size_t i = 0; i < j["tracks"].size(); ++i) {
        AnimationClip::Track track;
        if (!parseTrack(j["tracks"][i], track, error)) {
            error = "clip '" + name + "': tracks[" + std::to_string(i) + "]: " + error;
            return std::nullopt;
        }
        // Tracks ending at 0.4 and 0.8 give a length of 0.8.
        clip.length = std::max(clip.length, track.curve.endTime());
        clip.tracks.push_back(std::move(track));
    }
    if (j.contains("events") && !j["events"].is_array()) {
        error = "clip '" + name + "': \"events\" must be a list";
        return std::nullopt;
    }
    const size_t eventCount = j.contains("events") ? j["events"].size() : 0;
    for (size_t i = 0; i < eventCount; ++i) {
        AnimationClip::Event event;
        if (!parseEvent(j["events"][i], event, error)) {
            error = "clip '" + name + "': events[" + std::to_string(i) + "]: " + error;
            return std::nullopt;
        }
        clip.events.push_back(std::move(event));
    }
    // Read after the tracks so that a given length replaces the one derived from the keys; it may
    // cut the clip short or hold it past its last key.
    if (j.contains("length")) {
        if (!readFloat(j["length"], clip.length) || clip.length <= 0) {
            error = "clip '" + name + "': \"length\" must be a positive number of seconds";
            return std::nullopt;
        }
    }
    return clip;
}

}  // namespace engine
