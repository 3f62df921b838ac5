/*
 * Passes the campaign player's arrival at the trigger on to the level's flow object, looked up by
 * name at that moment.
 */
#include "game/campaign/LevelGoal.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "game/campaign/CampaignPlayerShape.h"
#include "game/campaign/GameManagement.h"

namespace {
const auto levelGoalRegistration = engine::registerComponent<LevelGoal>("LevelGoal");
}

void LevelGoal::onTriggerEnter2D(engine::Collider2D& other) {
    if (!isCampaignPlayerLimb(other.gameObject())) return;
    engine::GameObject* flow = gameObject().runtime().find(ObjectNames::GameManagement);
    // Nothing here latches, so levelcomplete can be called again as further limbs enter.
    if (GameManagement* level = flow ? flow->getComponent<GameManagement>() : nullptr) level->levelcomplete();
}
