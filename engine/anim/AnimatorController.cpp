/*
 * Builds a controller from its JSON. Parser reads parameters first, then states, then the default
 * state and the transitions, because the later parts name the earlier ones and are stored as
 * indices into them. A problem at any depth throws ControllerError up to
 * AnimatorController::parse, which turns it into the error text and drops the half-filled
 * controller. Once parsing succeeds, indexTrackTargets walks the states' clips and numbers the
 * distinct fields they write.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>
#include "engine/core/JsonRead.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Thrown inside the parser only; parse() turns it into the error line.
struct ControllerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Never returns, so the code after a failed check can rely on the checked value. The message reads
// "where: what", for example "states.Idle.speed: expected a finite number".
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw ControllerError(where + ": " + what);
}

// Holds references only, so the controller, the JSON and the clip source must outlive it. It fills
// the controller as it goes, and a throw leaves that controller incomplete.
class Parser {
public:
    Parser(AnimatorController& out, const json& root, const AnimatorController::ClipSource& clips)
        : out_(out), root_(root), clips_(clips) {}

    void parse() {
        if (!root_.is_object()) fail("<root>", "expected an object");
        parseParameters();
        if (!root_.contains("states") || !root_["states"].is_object() || root_["states"].empty())
            fail("states", "expected an object of states");
        // nlohmann::json keeps object keys sorted, so state indices follow name order rather than
        // the order in the text: "WalkR" written before "Idle" still gives Idle index 0 and WalkR
        // index 1.
        for (const auto& [name, state] : root_["states"].items()) parseState(name, state);
        if (!root_.contains("defaultState") || !root_["defaultState"].is_string())
            fail("defaultState", "expected the name of a state");
        out_.defaultState = state(root_["defaultState"].get<std::string>(), "defaultState");
        if (root_.contains("transitions") && !root_["transitions"].is_array()) fail("transitions", "expected a list");
        const size_t count = root_.contains("transitions") ? root_["transitions"].size() : 0;
        // Transitions keep their list order, since that order is their priority. Errors carry the
        // position, as in "transitions[2].to".
        for (size_t i = 0; i < count; ++i)
            parseTransition(root_["transitions"][i], "transitions[" + std::to_string(i) + "]");
    }

private:
    void parseParameters() {
        if (!root_.contains("parameters")) return;
        if (!root_["parameters"].is_object()) fail("parameters", "expected an object of bool parameters");
        for (const auto& [name, value] : root_["parameters"].items()) {
            if (!value.is_boolean()) fail("parameters." + name, "expected true or false");
            // The two vectors are parallel: defaults[i] belongs to parameters[i], so they must
            // grow together.
            out_.parameters.push_back(name);
            out_.defaults.push_back(value.get<bool>());
        }
    }

    void parseState(const std::string& name, const json& j) {
        const std::string where = "states." + name;
        if (!j.is_object()) fail(where, "expected an object");
        AnimatorController::State s;
        s.name = name;
        // Without "speed" the state keeps its default of 1.
        if (j.contains("speed")) {
            if (!readFloat(j["speed"], s.speed)) fail(where + ".speed", "expected a finite number");
        }
        if (j.contains("clip")) {
            if (!j["clip"].is_string()) fail(where + ".clip", "expected a clip name");
            s.clip = clip(j["clip"].get<std::string>(), where + ".clip");
        }
        out_.states.push_back(std::move(s));
    }

    // Inline clips win over the clip source when both know the name. An inline clip is parsed anew
    // for each state that names it, so two such states hold separate copies.
    std::shared_ptr<const AnimationClip> clip(const std::string& name, const std::string& where) {
        std::string error;
        if (root_.contains("clips") && root_["clips"].is_object() && root_["clips"].contains(name)) {
            auto parsed = AnimationClip::parse(name, root_["clips"][name], error);
            if (!parsed) fail(where, error);
            return std::make_shared<const AnimationClip>(std::move(*parsed));
        }
        // An empty std::function would throw when called, so no source counts as no clip found.
        auto found = clips_ ? clips_(name, error) : nullptr;
        if (!found) fail(where, error.empty() ? "no clip '" + name + "'" : error);
        return found;
    }

    void parseTransition(const json& j, const std::string& where) {
        if (!j.is_object() || !j.contains("from") || !j.contains("to") || !j["from"].is_string() ||
            !j["to"].is_string())
            fail(where, "a transition needs \"from\" and \"to\" state names");
        AnimatorController::Transition t;
        const std::string from = j["from"].get<std::string>();
        // "any" is reserved on this side: it stands for kAnyState and is not looked up among the
        // states. As a "to" it is an ordinary state name.
        t.from = from == "any" ? AnimatorController::kAnyState : state(from, where + ".from");
        t.to = state(j["to"].get<std::string>(), where + ".to");
        if (j.contains("when") && !j["when"].is_object())
            fail(where + ".when", "expected an object of parameter values");
        // The copy has a name because items() only refers to its object, and a temporary would be
        // gone before the loop ran. Without "when" the object is empty, so the transition has no
        // conditions.
        const json when = j.value("when", json::object());
        for (const auto& [parameter, value] : when.items()) {
            const int index = out_.parameterIndex(parameter);
            if (index < 0) fail(where + ".when", "no parameter '" + parameter + "'");
            if (!value.is_boolean()) fail(where + ".when." + parameter, "expected true or false");
            t.conditions.push_back({index, value.get<bool>()});
        }
        out_.transitions.push_back(std::move(t));
    }

    // Must fail on an unknown name rather than pass -1 on: that is also the value of kAnyState, so
    // a misspelt "from" would turn into a transition from any state.
    int state(const std::string& name, const std::string& where) const {
        const int index = out_.stateIndex(name);
        if (index < 0) fail(where, "no state '" + name + "'");
        return index;
    }

    AnimatorController& out_;
    const json& root_;
    const AnimatorController::ClipSource& clips_;
};

}  // namespace

// A linear search by exact name; -1 means there is no such parameter.
int AnimatorController::parameterIndex(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i] == parameter) return int(i);
    }
    return -1;
}

int AnimatorController::stateIndex(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == state) return int(i);
    }
    return -1;
}

// `error` is written only on failure, so callers should judge by the returned optional.
std::optional<AnimatorController> AnimatorController::parse(const std::string& name, const json& j,
                                                            const ClipSource& clips, std::string& error) {
    AnimatorController controller;
    controller.name = name;
    try {
        Parser(controller, j, clips).parse();
    } catch (const ControllerError& e) {
        error = e.what();
        return std::nullopt;
    }
    controller.indexTrackTargets();
    return controller;
}

// Numbers each distinct path, component and field once. If state 0 writes A and B, and state 1
// writes B and C, targets is A, B, C; trackTargets are {0, 1} and {1, 2}; animates are {1, 1, 0}
// and {0, 1, 1}. It appends to both lists without clearing them, so it expects a freshly parsed
// controller.
void AnimatorController::indexTrackTargets() {
    for (size_t s = 0; s < states.size(); ++s) {
        State& state = states[s];
        if (!state.clip) continue;
        for (const auto& track : state.clip->tracks) {
            auto known = std::find_if(targets.begin(), targets.end(), [&](const TrackTarget& t) {
                return t.path == track.path && t.component == track.component && t.field == track.field;
            });
            // Growing the vector can move its elements, so `known` takes the iterator insert
            // returns, and the states store indices.
            if (known == targets.end()) known = targets.insert(targets.end(), {track.path, track.component, track.field, int(s)});
            state.trackTargets.push_back(int(known - targets.begin()));
        }
    }
    // Needs a second pass, because the number of targets is known only after the last state's
    // tracks. States without a clip get a row of zeros.
    for (State& state : states) {
        state.animates.assign(targets.size(), char(0));
        for (int t : state.trackTargets) state.animates[size_t(t)] = 1;
    }
}

}  // namespace engine
