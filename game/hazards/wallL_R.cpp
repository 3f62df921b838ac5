/*
 * Stops and pushes the bot on every step a limb stays inside, so two limbs in the zone mean two
 * pushes per step.
 */
#include "game/hazards/wallL_R.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/BotLookup.h"

const bool wallL_R::registered_ = [] {
    registerZone<wallL_R>("wallL_R");
    return true;
}();

void wallL_R::onTriggerStay2D(engine::Collider2D& other) {
    if (workonce) return;
    AssistedBot* bot = BotLookup::botOfShape(other);
    if (!bot) return;
    aicontrol = bot;
    bot->stopWalking();
    // The sign is flipped here, so a positive force pushes left.
    if (engine::Rigidbody2D* centre = bot->centreOfMass()) centre->addForce({-force, 0.0f});
}
