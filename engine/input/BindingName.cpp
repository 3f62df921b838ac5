/*
 * Builds the text that names a binding's controls. Each control is named according to its source,
 * and a composite joins the names of its parts.
 */
#include "engine/input/BindingName.h"

#include "engine/input/GamepadControl.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputDevices.h"
#include "engine/input/Key.h"

namespace engine {
namespace {

std::string controlName(ControlRef ref, const InputDevices& devices, int player) {
    switch (ref.source) {
        case ControlRef::Source::Key: return std::string(Key{ref.index}.name());
        case ControlRef::Source::Pad: return "pad " + std::string(gamepadControlName(GamepadControl(ref.index)));
        case ControlRef::Source::Virtual: return "touch " + std::string(devices.virtualName(player, ref.index));
        case ControlRef::Source::None: break;
    }
    // A control with no source gives an empty text.
    return {};
}

}  // namespace

std::string describeBinding(const InputBinding& binding, const InputDevices& devices, int player) {
    if (!binding.composite) return controlName(binding.controls[0], devices, player);
    std::string parts;
    // Parts come in the order left, right, up, down. Missing ones are skipped before the separator
    // is added, so a binding with only left and up reads "Left/Up", with no stray slash.
    for (const ControlRef& ref : binding.controls) {
        if (ref.source == ControlRef::Source::None) continue;
        if (!parts.empty()) parts += "/";
        parts += controlName(ref, devices, player);
    }
    return parts;
}

}  // namespace engine
