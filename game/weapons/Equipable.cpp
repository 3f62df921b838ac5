/*
 * Registers Equipable by name, with rotationOffset as its one field.
 */
#include "game/weapons/Equipable.h"

#include "engine/core/ComponentRegistry.h"

namespace {

const auto equipableRegistration = engine::registerComponent<Equipable>("Equipable").field("rotationOffset", &Equipable::rotationOffset);

}  // namespace
