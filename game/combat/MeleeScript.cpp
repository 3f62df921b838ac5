/*
 * Deals melee damage from collision events and shows the strike flash. At start it caches the
 * health of the blade's own fighter; a new contact is then sorted by tag into a fighter strike,
 * gated by inBody, or an enemy strike, gated by that cached health. Both paths climb from the
 * touched limb to its owner's health, apply the damage first and then read what health remains to
 * decide on the flash.
 */
#include "game/combat/MeleeScript.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision2D.h"
#include "game/combat/CombatTags.h"
#include "game/combat/ContactPoint.h"
#include "game/combat/DaggerEffect.h"
#include "game/common/SceneLookup.h"
#include "game/health/EnemyHealth.h"
#include "game/health/PlayerHealth.h"

namespace {

// Blade -> limb -> "Root" -> fighter.
constexpr int kLevelsToFighter = 3;

}  // namespace

const bool MeleeScript::registered_ = [] {
    engine::registerComponent<MeleeScript>("MeleeScript")
        .field("inBody", &MeleeScript::inBody)
        .field("daggerparticle", &MeleeScript::daggerparticle)
        .field("playerHealth", &MeleeScript::playerHealth);
    return true;
}();

void MeleeScript::start() {
    const engine::Transform* t = &transform();
    // Stops early when the hierarchy is shorter than three levels; t is then null and playerHealth
    // ends up empty, which ownerAlive accepts.
    for (int up = 0; up < kLevelsToFighter && t; ++up) t = t->parent();
    playerHealth = t ? t->gameObject().getComponent<PlayerHealth>() : nullptr;
}

void MeleeScript::onCollisionEnter2D(const engine::Collision2D& contact) {
    const engine::GameObject& other = contact.gameObject();
    if (CombatTags::isFighterLimb(other) && !inBody) strikeFighter(contact);
    if (CombatTags::isEnemyLimb(other) && ownerAlive()) strikeEnemy(contact);
}

void MeleeScript::onCollisionExit2D(const engine::Collision2D& contact) {
    if (CombatTags::isFighterLimb(contact.gameObject())) inBody = false;
}

void MeleeScript::strikeFighter(const engine::Collision2D& contact) {
    engine::Log::info("knife");
    PlayerHealth* health = SceneLookup::fromLimbOwner<PlayerHealth>(contact.gameObject());
    if (health) {
        health->takeDamageKnife();
        if (health->health > 0.0f) DaggerEffect::show(daggerparticle, CombatContact::firstPoint(contact));
    }
    // Set even when no health was found, so further fighter contacts are ignored until an exit
    // clears it.
    inBody = true;
}

void MeleeScript::strikeEnemy(const engine::Collision2D& contact) {
    EnemyHealth* health = SceneLookup::fromLimbOwner<EnemyHealth>(contact.gameObject());
    if (!health) return;
    health->takeDamageRifle();
    if (health->health > 0.0f) DaggerEffect::show(daggerparticle, CombatContact::firstPoint(contact));
}

// A blade on no fighter's health (a rig on its own) counts as alive.
bool MeleeScript::ownerAlive() const { return !playerHealth || playerHealth->health > 0.0f; }
