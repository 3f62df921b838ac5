/*
 * Keeps one process-wide list of layer names and turns a name into its place in that list. The
 * name "Default" is in the list from the start and set() puts it back if left out, which lookups
 * of unknown names rely on.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kDefault = "Default";

struct State {
    std::vector<std::string> names{std::string(kDefault)};
    std::vector<std::string> reported;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

void SortingLayers::set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.insert(names.begin(), std::string(kDefault));
    state().names = std::move(names);
    // A new list starts the reporting afresh, so a name still unknown is logged once more.
    state().reported.clear();
}

const std::vector<std::string>& SortingLayers::names() { return state().names; }

int SortingLayers::indexOf(std::string_view name) {
    State& s = state();
    for (size_t i = 0; i < s.names.size(); ++i) {
        if (s.names[i] == name) return int(i);
    }
    if (std::find(s.reported.begin(), s.reported.end(), name) == s.reported.end()) {
        s.reported.emplace_back(name);
        Log::error("unknown sorting layer '" + std::string(name) + "', drawn with \"Default\"");
    }
    // Ends after one extra call, because "Default" is always listed.
    return indexOf(kDefault);
}

}  // namespace engine
