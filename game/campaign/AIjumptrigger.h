#pragma once
#include "engine/core/Component.h"

// Marks a zone the bots treat as a place to jump; it has no behaviour.
class AIjumptrigger : public engine::Component {};
