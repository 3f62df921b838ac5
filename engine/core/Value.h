#pragma once
#include <string>
#include <variant>

namespace engine {

// The argument of an operation called by name (from data, a button, a
// delayed call): nothing, a bool, an int, a float or a text.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

}  // namespace engine
