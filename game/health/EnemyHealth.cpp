/*
 * Keeps an enemy's health and runs its death once. The damage entry points pass their own amount
 * and name to takeDamage, which lowers health, redraws the bar, sends the damage event and calls
 * deadCheck; that redraws the hearts and starts die when health has run out. The flag alreadydied
 * ties the paths together: die and diexplode both set it, so whichever comes first shuts out the
 * other until enemydie clears it. The match flow should be set before start, which uses it to pick
 * the opponent.
 */
#include "game/health/EnemyHealth.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "game/common/MatchFlow.h"
#include "game/common/ObjectNames.h"
#include "game/common/OptionalObject.h"
#include "game/health/BotBrain.h"
#include "game/health/CampaignFlow.h"
#include "game/health/DuelDeath.h"
#include "game/health/HealthBar.h"
#include "game/health/HealthEvents.h"
#include "game/ragdoll/Flopkin.h"
#include "game/ragdoll/FlopkinController.h"

namespace {

// A revived enemy comes back with this much health.
constexpr float kReviveHealth = 50.0f;

}  // namespace

const bool EnemyHealth::registered_ = [] {
    engine::registerComponent<EnemyHealth>("EnemyHealth")
        .field("FlopkinController", &EnemyHealth::FlopkinController)
        .field("twoPlayerGameManagement", &EnemyHealth::twoPlayerGameManagement)
        .field("aicontrol", &EnemyHealth::aicontrol)
        .field("damageKnife", &EnemyHealth::damageKnife)
        .field("damageRifle", &EnemyHealth::damageRifle)
        .field("damagePistol", &EnemyHealth::damagePistol)
        .field("damageRocket", &EnemyHealth::damageRocket)
        .field("damageSniper", &EnemyHealth::damageSniper)
        .field("damagePunch", &EnemyHealth::damagePunch)
        .field("inSaw", &EnemyHealth::inSaw)
        .field("healthimage", &EnemyHealth::healthimage)
        .field("health", &EnemyHealth::health)
        .field("healthreturn", &EnemyHealth::healthreturn)
        .field("destroywait", &EnemyHealth::destroywait)
        .field("alreadydied", &EnemyHealth::alreadydied)
        .field("flopkin", &EnemyHealth::flopkin)
        .field("gameManagement", &EnemyHealth::gameManagement)
        .field("audioSource", &EnemyHealth::audioSource)
        .field("diesound", &EnemyHealth::diesound)
        .field("heart1", &EnemyHealth::heart1)
        .field("heart2", &EnemyHealth::heart2)
        .field("heart3", &EnemyHealth::heart3)
        .field("heart4", &EnemyHealth::heart4)
        .field("heart5", &EnemyHealth::heart5)
        .field("enemy", &EnemyHealth::enemy)
        .op("takeDamageRifle", &EnemyHealth::takeDamageRifle)
        .op("takeDamagePistol", &EnemyHealth::takeDamagePistol)
        .op("takeDamageRocket", &EnemyHealth::takeDamageRocket)
        .op("takeDamageSniper", &EnemyHealth::takeDamageSniper)
        .op("takeDamageKnife", &EnemyHealth::takeDamageKnife)
        .op("takeDamagePunch", &EnemyHealth::takeDamagePunch)
        .op("deadCheck", &EnemyHealth::deadCheck)
        .op("enemydie", &EnemyHealth::enemydie)
        .op("diexplode", &EnemyHealth::diexplode);
    return true;
}();

void EnemyHealth::start() {
    flopkin = getComponent<Flopkins::Flopkin>();
    FlopkinController = getComponent<Flopkins::FlopkinController>();
    audioSource = getComponent<engine::AudioSource>();
    alreadydied = false;
    // The flow object may be absent from the scene; the reference then stays null.
    engine::GameObject* flow = engine::Runtime::current().find(ObjectNames::GameManagement);
    gameManagement = flow ? flow->getComponent<CampaignFlow>() : nullptr;
    // Looked up once and kept, so a change of game mode after this point does not change the
    // opponent. Under a name that is no duel name it is null.
    enemy = DuelDeath::opponentOf(gameObject(), twoPlayerGameManagement.get());
}

void EnemyHealth::takeDamageRifle() { takeDamage(damageRifle, "takeDamageRifle"); }
void EnemyHealth::takeDamagePistol() { takeDamage(damagePistol, "takeDamagePistol"); }
void EnemyHealth::takeDamageRocket() { takeDamage(damageRocket, "takeDamageRocket"); }
void EnemyHealth::takeDamageSniper() { takeDamage(damageSniper, "takeDamageSniper"); }
void EnemyHealth::takeDamageKnife() { takeDamage(damageKnife, "takeDamageKnife"); }
void EnemyHealth::takeDamagePunch() { takeDamage(damagePunch, "takeDamagePunch"); }

void EnemyHealth::takeDamage(float amount, std::string_view entryPoint) {
    // Health is not held at zero: 10 less 30 gives -20, and the bar and the event receive that
    // value. Hits after death still lower it and send events, but the flag keeps deadCheck from
    // starting a second death.
    health -= amount;
    HealthBar::show(healthimage.get(), health, healthreturn);
    HealthEvents::damage(gameObject(), entryPoint, health);
    deadCheck();
}

void EnemyHealth::deadCheck() {
    // The hearts are redrawn even when nothing dies, so a direct call to deadCheck also brings
    // them up to date after health was changed from outside.
    showHearts();
    if (health <= 0.0f && !alreadydied) die();
}

// Each band changes only the hearts it names.
void EnemyHealth::showHearts() {
    // The lower bounds are exclusive: 45 falls into the next band and shows four hearts, 30 into
    // the one after.
    if (health > 45.0f) {
        for (const auto* heart : {&heart1, &heart2, &heart3, &heart4, &heart5}) OptionalObject::setActive(*heart, true);
    } else if (health > 30.0f) {
        OptionalObject::setActive(heart5, false);
        for (const auto* heart : {&heart4, &heart3, &heart2, &heart1}) OptionalObject::setActive(*heart, true);
    } else if (health > 20.0f) {
        // Hearts 1 and 2 are not touched here: a drop from 50 to 25 leaves them lit from the first
        // band.
        for (const auto* heart : {&heart5, &heart4, &heart3}) OptionalObject::setActive(*heart, false);
    } else if (health > 0.0f) {
        // Only heart 1 can still be lit from here on. At zero or below no band applies, and die
        // puts out the hearts.
        for (const auto* heart : {&heart2, &heart3, &heart5, &heart4}) OptionalObject::setActive(*heart, false);
    }
}

void EnemyHealth::die() {
    for (const auto* heart : {&heart1, &heart2, &heart3, &heart4, &heart5}) OptionalObject::setActive(*heart, false);
    // Set before the calls below, so that if one of them leads back to deadCheck, no second death
    // begins.
    alreadydied = true;
    if (flopkin) flopkin->DeactivateAllMuscles();
    if (FlopkinController) FlopkinController->isDead = true;
    // Only an enemy with a brain set has one to stop; the muscles and the controller are guarded
    // in the same way, so an enemy lacking some of these parts still dies.
    if (aicontrol) aicontrol->Dead();
    HealthEvents::death(gameObject());
    // For an ordinary level enemy, whose name is no duel name, this does nothing, and the death
    // sound is not played either.
    DuelDeath::report(gameObject(), enemy.get(), twoPlayerGameManagement.get(), audioSource.get(), diesound);
}

void EnemyHealth::enemydie() {
    if (flopkin) flopkin->ActivateAllMuscles();
    // Both values have to change together: with the flag cleared but health still at 0, the next
    // deadCheck would kill the enemy again; with health restored but the flag still set, it could
    // not die a second time.
    health = kReviveHealth;
    alreadydied = false;
}

void EnemyHealth::diexplode() {
    // Acts only when health is used up and no death has run yet. It then takes the place of die:
    // the flag it sets stops a later deadCheck from starting one, and it sends no death event or
    // duel report itself.
    if (health > 0.0f || alreadydied) return;
    alreadydied = true;
    if (flopkin) flopkin->DeactivateAllMuscles();
    // The limp body stays in the scene for destroywait seconds, 2.5 by default, before it is
    // removed.
    engine::Runtime::current().destroy(&gameObject(), destroywait);
}
