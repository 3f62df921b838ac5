/*
 * Gives the bot one upward push for each contact that begins; a limb that stays on the wall gets
 * no more until it touches anew.
 */
#include "game/hazards/wallForce.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/BotLookup.h"

const bool wallForce::registered_ = [] {
    registerZone<wallForce>("wallForce");
    return true;
}();

void wallForce::onCollisionEnter2D(const engine::Collision2D& contact) {
    // The collider can be null, so it is tested before the lookup takes it by reference.
    if (workonce || !contact.otherCollider) return;
    AssistedBot* bot = BotLookup::botOfShape(*contact.otherCollider);
    if (!bot) return;
    aicontrol = bot;
    if (engine::Rigidbody2D* centre = bot->centreOfMass()) centre->addForce({0.0f, force});
}
