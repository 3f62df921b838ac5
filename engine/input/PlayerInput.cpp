#include "engine/input/PlayerInput.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

static const auto reg = registerComponent<PlayerInput>("PlayerInput").field("player", &PlayerInput::player);

}  // namespace engine
