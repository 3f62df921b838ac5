#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"

namespace engine {

// Curves keying float fields of components below an animated object, and
// operations called by name at set times:
//   {"length": 0.8, "loop": true,
//    "tracks": [{"path": "Root/LowerLegL", "component": "RagdollLimb",
//                "field": "muscleRotation", "curve": {"keys": [[0, 0], [0.4, 30]]}}],
//    "events": [{"time": 0.4, "call": "walkparticleinitiate"}]}
// The length defaults to the last key of any track; clips loop by default.
struct AnimationClip {
    struct Track {
        std::string path;  // below the animated object; "" is the object
        std::string component;
        std::string field;
        AnimationCurve curve;
    };
    struct Event {
        float time = 0.0f;
        std::string operation;
    };

    std::string name;
    float length = 0.0f;
    bool loop = true;
    std::vector<Track> tracks;
    std::vector<Event> events;

    // Where in the clip playback is after `elapsed` seconds.
    float clipTime(float elapsed) const;

    // The clip, or nothing with `error` naming the place and problem.
    static std::optional<AnimationClip> parse(const std::string& name, const nlohmann::json& j, std::string& error);
};

}  // namespace engine
