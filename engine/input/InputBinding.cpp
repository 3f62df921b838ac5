/*
 * Reads the 2D value of a binding from the current device states.
 */
#include "engine/input/InputBinding.h"

#include "engine/input/InputDevices.h"

namespace engine {

Vec2 InputBinding::read(const InputDevices& devices, int player) const {
    auto strength = [&](int part) { return devices.state(player, controls[part]).value.magnitude(); };
    // Opposite parts cancel out: left and right both at full strength give x = 0.
    if (composite) return {strength(kRight) - strength(kLeft), strength(kUp) - strength(kDown)};
    if (fixedValue) return value * strength(0);
    return devices.state(player, controls[0]).value;
}

}  // namespace engine
