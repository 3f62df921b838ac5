/*
 * Polls the health component beside it each frame and calls ondead on the level's flow when the
 * death flag is up.
 */
#include "game/campaign/PlayerDeathReport.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "game/campaign/GameManagement.h"
#include "game/common/ObjectNames.h"
#include "game/health/PlayerHealth.h"

namespace {
const auto playerDeathReportRegistration = engine::registerComponent<PlayerDeathReport>("PlayerDeathReport");
}

void PlayerDeathReport::start() { health_ = getComponent<PlayerHealth>(); }

void PlayerDeathReport::update() {
    if (reported_ || !health_ || !health_->alreadydied) return;
    // Set before the lookup, so the search runs once even if no flow is found.
    reported_ = true;
    engine::GameObject* flow = gameObject().runtime().find(ObjectNames::GameManagement);
    if (GameManagement* level = flow ? flow->getComponent<GameManagement>() : nullptr) level->ondead();
}
