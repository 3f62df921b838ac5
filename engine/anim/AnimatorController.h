#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

// States, each playing a clip, and transitions between them chosen by bool
// parameters (content/anim/<name>.json):
//   {"parameters": {"WalkR": false, "WalkL": false},
//    "defaultState": "Idle",
//    "states": {"Idle": {}, "WalkR": {"clip": "WalkR", "speed": 1}},
//    "transitions": [{"from": "any", "to": "WalkR", "when": {"WalkR": true}}],
//    "clips": {"Name": CLIP}}
// Transitions are tried in order; the first whose conditions all hold and
// that leads elsewhere is taken. Clips come from "clips" or from
// content/anim/clips/<clip>.json.
struct AnimatorController {
    static constexpr int kAnyState = -1;

    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;  // none: the state animates nothing
        float speed = 1.0f;
        // The target each track of the clip writes, and per target whether
        // this state animates it.
        std::vector<int> trackTargets;
        std::vector<char> animates;
    };
    // A field that some state's tracks write, and the state that first does.
    struct TrackTarget {
        std::string path, component, field;
        int firstState = 0;
    };
    struct Condition {
        int parameter = 0;
        bool value = true;
    };
    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;
    };
    // Finds a clip that is not in the file (or reports why not).
    using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& name, std::string& error)>;

    std::string name;
    std::vector<std::string> parameters;
    std::vector<bool> defaults;
    std::vector<State> states;
    std::vector<Transition> transitions;
    // Every distinct field the clips write, in the order the states first
    // write them: an animator binds each once, however many states key it.
    std::vector<TrackTarget> targets;
    int defaultState = 0;

    int parameterIndex(std::string_view parameter) const;
    int stateIndex(std::string_view state) const;

    // The controller, or nothing with `error` naming the place and problem.
    static std::optional<AnimatorController> parse(const std::string& name, const nlohmann::json& j,
                                                   const ClipSource& clips, std::string& error);

private:
    void indexTrackTargets();
};

}  // namespace engine
