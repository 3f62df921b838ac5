/*
 * Sorts what touches the zone into weapons, which only set the gun flag, and limbs of the bot,
 * which lead to lift. Enter and stay raise the flag and exit clears it; lift runs from stay alone,
 * so the push is renewed on each step.
 */
#include "game/hazards/WallForceIn.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/BotLookup.h"
#include "game/common/Tags.h"

const bool WallForceIn::registered_ = [] {
    registerZone<WallForceIn>("WallForceIn")
        .field("isProblem", &WallForceIn::isProblem)
        .field("gun", &WallForceIn::gun);
    return true;
}();

// True when the shape is a weapon (and records whether it lies inside).
bool WallForceIn::noteWeapon(const engine::Collider2D& other, bool inside) {
    if (!other.gameObject().compareTag(Tags::Equipable)) return false;
    gun = inside;
    return true;
}

void WallForceIn::onTriggerEnter2D(engine::Collider2D& other) { noteWeapon(other, true); }

void WallForceIn::onTriggerStay2D(engine::Collider2D& other) {
    // Noting the weapon again on every stay brings the flag back when one of two weapons has left
    // and the other still lies here.
    if (noteWeapon(other, true) || workonce || gun) return;
    if (AssistedBot* bot = BotLookup::botOfShape(other)) lift(*bot);
}

void WallForceIn::lift(AssistedBot& bot) {
    aicontrol = &bot;
    // This has to come before the test below: it lets a problem spot lift a bot that did not ask
    // to go up.
    if (isProblem && !bot.targetBelow()) bot.setWantsUp(true);
    if (!bot.wantsUp()) return;
    if (isProblem) bot.stopWalking();
    else bot.holdWalking();
    bot.setInAir(true);
    if (engine::Rigidbody2D* centre = bot.centreOfMass()) centre->addForce({0.0f, force});
}

void WallForceIn::onTriggerExit2D(engine::Collider2D& other) {
    if (noteWeapon(other, false)) return;
    AssistedBot* bot = BotLookup::botOfShape(other);
    if (!bot) return;
    // Takes back the order a problem spot may have given; in a plain zone the wish is the bot's
    // own and stays.
    if (isProblem) bot->setWantsUp(false);
    bot->setInAir(false);
}
