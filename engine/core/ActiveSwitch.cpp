/*
 * Registers a component whose two operations, bound by name, set the active state of the object
 * that owns it.
 */
#include "engine/core/ActiveSwitch.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

const auto activeSwitchRegistration = registerComponent<ActiveSwitch>("ActiveSwitch").op("Show", &ActiveSwitch::Show).op("Hide", &ActiveSwitch::Hide);

}  // namespace

void ActiveSwitch::Show() { gameObject().setActive(true); }

void ActiveSwitch::Hide() { gameObject().setActive(false); }

}  // namespace engine
