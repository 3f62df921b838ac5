/*
 * Registers the component and its player field during static initialisation.
 */
#include "engine/input/PlayerInput.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

static const auto playerInputRegistration = registerComponent<PlayerInput>("PlayerInput").field("player", &PlayerInput::player);

}  // namespace engine
