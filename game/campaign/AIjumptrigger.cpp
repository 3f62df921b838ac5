/*
 * Registers the AIjumptrigger component under its name during static initialisation.
 */
#include "game/campaign/AIjumptrigger.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const auto aiJumpTriggerRegistration = engine::registerComponent<AIjumptrigger>("AIjumptrigger");
}
