#pragma once
#include <nlohmann/json.hpp>

namespace engine {

class Runtime;

// The scene, game time, frame and global time scale, and every object of
// the runtime, depth first: path, active flags, local and world transform,
// and each component's registered fields.
nlohmann::json dumpState(const Runtime& runtime);

}  // namespace engine
