#pragma once
#include <nlohmann/json.hpp>

namespace engine {

class Runtime;

// Every object of the runtime, depth first: path, active flags, local and
// world transform, and each component's registered fields.
nlohmann::json dumpState(const Runtime& runtime);

}  // namespace engine
