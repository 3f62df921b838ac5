/*
 * Sets the global time scale to 0 on enable and to 1 on disable, whatever the scale was before.
 */
#include "game/flow/PlayerDeadPanel.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace {
const auto playerDeadPanelRegistration = engine::registerComponent<PlayerDeadPanel>("PlayerDeadPanel");
}

void PlayerDeadPanel::onEnable() {
    engine::Time::setTimeScale(0.0f);
    engine::Log::info("1111");
}

void PlayerDeadPanel::onDisable() { engine::Time::setTimeScale(1.0f); }
