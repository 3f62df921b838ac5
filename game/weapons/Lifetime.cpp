/*
 * Has the runtime destroy the object `seconds` after start; content can set that delay by field
 * name.
 */
#include "game/weapons/Lifetime.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"

namespace {

const auto lifetimeRegistration = engine::registerComponent<Lifetime>("Lifetime").field("seconds", &Lifetime::seconds);

}  // namespace

void Lifetime::start() { gameObject().runtime().destroy(&gameObject(), seconds); }
