#include "game/campaign/AIjumptrigger.h"

#include "engine/core/ComponentRegistry.h"

namespace {
const auto reg = engine::registerComponent<AIjumptrigger>("AIjumptrigger");
}
