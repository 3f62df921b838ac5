/*
 * Parses the input configuration from JSON into actions, bindings, a stick dead zone and the names
 * of on-screen controls. Parser walks the document from the top and fills an InputConfig in place.
 * Any rule it finds broken throws ConfigError with the place in the document, and
 * InputConfig::parse turns that into an error text. Control paths become a source and an index
 * here, so bindings hold no names.
 */
#include "engine/input/InputConfig.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/input/GamepadControl.h"
#include "engine/input/Key.h"

namespace engine {
namespace {

using nlohmann::json;

// Thrown inside the parser only; parse() turns it into the error line.
struct ConfigError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Marked noreturn so that functions that end in a call to it need no return value after it.
[[noreturn]] void fail(const std::string& where, const std::string& what) { throw ConfigError(where + ": " + what); }

class Parser {
public:
    explicit Parser(InputConfig& out) : out_(out) {}

    void parseRoot(const json& root) {
        if (!root.is_object()) fail("<root>", "expected an object");
        if (root.contains("stickDeadzone")) parseDeadzone(root["stickDeadzone"]);
        if (!root.contains("actions") || !root["actions"].is_object())
            fail("actions", "expected an object of action types");
        // Actions are read before players, because each player's bindings are looked up among them
        // by name.
        for (const auto& [name, type] : root["actions"].items())
            out_.actions.push_back({name, parseType(name, type), {}});
        if (!root.contains("players") || !root["players"].is_array() || root["players"].size() > InputDevices::kPlayers)
            fail("players", "expected a list of at most two players");
        for (size_t p = 0; p < root["players"].size(); ++p) parsePlayer(int(p), root["players"][p]);
    }

private:
    void parseDeadzone(const json& j) {
        // Shape and types are checked before the two are compared. Equal limits such as [0.2, 0.2]
        // are refused too.
        if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number() || j[0] >= j[1])
            fail("stickDeadzone", "expected [min, max] with min < max");
        out_.deadzone = {j[0].get<float>(), j[1].get<float>()};
    }

    static InputAction::Type parseType(const std::string& name, const json& j) {
        // Comparing JSON with a text is false for other types, so a number or an object falls
        // through to the error.
        if (j == "button") return InputAction::Type::Button;
        if (j == "value") return InputAction::Type::Value;
        fail("actions." + name, "expected \"button\" or \"value\"");
    }

    void parsePlayer(int player, const json& j) {
        const std::string where = "players[" + std::to_string(player) + "]";
        if (!j.is_object()) fail(where, "expected an object of action bindings");
        for (const auto& [name, list] : j.items()) {
            // The pointer stays valid through the loop, as the list of actions does not grow while
            // players are read.
            InputConfig::ActionEntry* action = find(name);
            if (!action) fail(where + "." + name, "not an action listed in \"actions\"");
            if (!list.is_array()) fail(where + "." + name, "expected a list of bindings");
            for (size_t i = 0; i < list.size(); ++i) {
                // Added in the order of the file, which also settles ties between equally strong
                // bindings.
                action->bindings[size_t(player)].push_back(
                    parseBinding(player, where + "." + name + "[" + std::to_string(i) + "]", list[i]));
            }
        }
    }

    InputBinding parseBinding(int player, const std::string& where, const json& j) {
        InputBinding b;
        // Three forms are accepted: a plain path, an object with "control" and an optional
        // "value", and an object of direction parts. The "control" key decides between the two
        // objects, so it is tested first.
        if (j.is_string()) {
            b.controls[0] = parseControl(player, where, j.get<std::string>());
        } else if (j.is_object() && j.contains("control")) {
            b.controls[0] = parseControl(player, where, text(where, j["control"]));
            if (j.contains("value")) {
                const json& v = j["value"];
                if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                    fail(where, "\"value\" must be [x, y]");
                b.fixedValue = true;
                b.value = {v[0].get<float>(), v[1].get<float>()};
            }
        } else if (j.is_object()) {
            // The order must match InputBinding::Part, because the position found here is used as
            // the index into controls: "up" is 2, as is kUp.
            static constexpr std::string_view kParts[4] = {"left", "right", "up", "down"};
            b.composite = true;
            for (const auto& [key, path] : j.items()) {
                int part = 0;
                while (part < 4 && kParts[part] != key) ++part;
                if (part == 4) fail(where, "unknown composite part '" + key + "' (expected left, right, up, down)");
                b.controls[part] = parseControl(player, where, text(where, path));
            }
            // An empty object also lands in the composite branch, where the loop has nothing to
            // reject.
            if (j.empty()) fail(where, "a composite needs at least one of left, right, up, down");
        } else {
            fail(where, "expected a control path or a binding object");
        }
        return b;
    }

    static std::string text(const std::string& where, const json& j) {
        if (!j.is_string()) fail(where, "expected a control path text");
        return j.get<std::string>();
    }

    ControlRef parseControl(int player, const std::string& where, const std::string& path) {
        // Split at the first slash only, since pad names may contain one: "pad/rightStick/up"
        // gives the device "pad" and the name "rightStick/up".
        size_t slash = path.find('/');
        std::string device = path.substr(0, slash);
        std::string name = slash == std::string::npos ? std::string() : path.substr(slash + 1);
        if (device == "key") {
            Key k = Key::named(name);
            if (!k.valid()) fail(where, "unknown key '" + name + "'");
            return {ControlRef::Source::Key, uint16_t(k.code)};
        }
        if (device == "pad") {
            auto c = gamepadControlNamed(name);
            if (!c) fail(where, "unknown game-pad control '" + name + "'");
            return {ControlRef::Source::Pad, uint16_t(*c)};
        }
        if (device == "virtual" && !name.empty()) return {ControlRef::Source::Virtual, virtualIndex(player, name)};
        fail(where, "unknown control '" + path + "' (expected key/NAME, pad/CONTROL or virtual/NAME)");
    }

    // Gives each on-screen control name an index per player at its first mention and reuses it
    // afterwards. If a player's bindings name "jump", "fire" and "jump" again, they get 0, 1 and
    // 0. The position in virtualNames is the index, so that list must keep its order.
    uint16_t virtualIndex(int player, const std::string& name) {
        auto& names = out_.virtualNames[size_t(player)];
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) return uint16_t(i);
        }
        names.push_back(name);
        return uint16_t(names.size() - 1);
    }

    InputConfig::ActionEntry* find(const std::string& name) {
        for (auto& a : out_.actions) {
            if (a.name == name) return &a;
        }
        // Null lets parsePlayer report a name that is missing from "actions", with its place.
        return nullptr;
    }

    InputConfig& out_;
};

}  // namespace

std::optional<InputConfig> InputConfig::parse(std::string_view text, std::string& error) {
    InputConfig config;
    try {
        // The parser fills a local config, so a failure halfway returns nullopt and no partial
        // result.
        Parser(config).parseRoot(json::parse(text));
    } catch (const json::exception& e) {
        error = std::string("not valid JSON: ") + e.what();
        return std::nullopt;
    } catch (const ConfigError& e) {
        error = e.what();
        return std::nullopt;
    }
    return config;
}

}  // namespace engine
