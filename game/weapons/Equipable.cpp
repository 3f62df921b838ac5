#include "game/weapons/Equipable.h"

#include "engine/core/ComponentRegistry.h"

namespace {

const auto reg = engine::registerComponent<Equipable>("Equipable").field("rotationOffset", &Equipable::rotationOffset);

}  // namespace
