#pragma once
#include <string>

namespace engine {

class InputDevices;
struct InputBinding;

// A binding as a player reads it on a controls screen: a key by its name
// ("L", "Escape"), a pad control as "pad " and its name ("pad rightTrigger"),
// an on-screen control as "touch " and its name, and a composite as its
// parts joined by "/" ("Left/Right/Up/Down").
std::string describeBinding(const InputBinding& binding, const InputDevices& devices, int player);

}  // namespace engine
