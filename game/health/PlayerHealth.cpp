/*
 * Keeps one fighter's health and turns its loss into a bar, a feedback, event records and a death.
 * The weapon entry points meet in takeDamage, while update drains the same health as long as inSaw
 * is set; both end in deadCheck, which calls die at zero or below. alreadydied lets a death
 * through once. start has to run before a death, since it finds the flow, opponent and audio
 * source that die hands on.
 */
#include "game/health/PlayerHealth.h"

#include "engine/anim/FeedbackPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/common/MatchFlow.h"
#include "game/common/ObjectNames.h"
#include "game/health/BotBrain.h"
#include "game/health/DuelDeath.h"
#include "game/health/HealthBar.h"
#include "game/health/HealthEvents.h"
#include "game/health/SplatPainter.h"
#include "game/ragdoll/Flopkin.h"
#include "game/ragdoll/FlopkinController.h"

namespace {

// A punch-type hit costs this fraction of damagePunch.
constexpr float kPunchDivisor = 7.0f;
// Health lost per second inside a damage area, per unit of healthReduce.
constexpr float kDrainPerSecond = 25.0f;

void play(const engine::Ref<engine::FeedbackPlayer>& feedback) {
    if (feedback) feedback->play();
}

}  // namespace

// The lambda runs during static initialisation, so the component is registered before main; the
// bool exists to trigger it.
const bool PlayerHealth::registered_ = [] {
    engine::registerComponent<PlayerHealth>("PlayerHealth")
        .field("damageKnife", &PlayerHealth::damageKnife)
        .field("damageRifle", &PlayerHealth::damageRifle)
        .field("damagePistol", &PlayerHealth::damagePistol)
        .field("damageRocket", &PlayerHealth::damageRocket)
        .field("damageSniper", &PlayerHealth::damageSniper)
        .field("damagePunch", &PlayerHealth::damagePunch)
        .field("hitFeedBack", &PlayerHealth::hitFeedBack)
        .field("DeadFeedBack", &PlayerHealth::DeadFeedBack)
        .field("alreadydied", &PlayerHealth::alreadydied)
        .field("healthimage", &PlayerHealth::healthimage)
        .field("health", &PlayerHealth::health)
        .field("healthreturn", &PlayerHealth::healthreturn)
        .field("healthReduce", &PlayerHealth::healthReduce)
        .field("flopkin", &PlayerHealth::flopkin)
        .field("FlopkinController", &PlayerHealth::FlopkinController)
        .field("twoPlayerGameManagement", &PlayerHealth::twoPlayerGameManagement)
        .field("aicontrol", &PlayerHealth::aicontrol)
        .field("cps", &PlayerHealth::cps)
        .field("diesound", &PlayerHealth::diesound)
        .field("audioSource", &PlayerHealth::audioSource)
        .field("inSaw", &PlayerHealth::inSaw)
        .field("enemy", &PlayerHealth::enemy)
        .op("takeDamageRifle", &PlayerHealth::takeDamageRifle)
        .op("takeDamagePistol", &PlayerHealth::takeDamagePistol)
        .op("takeDamageRocket", &PlayerHealth::takeDamageRocket)
        .op("takeDamageSniper", &PlayerHealth::takeDamageSniper)
        .op("takeDamageKnife", &PlayerHealth::takeDamageKnife)
        .op("takeDamagePunch", &PlayerHealth::takeDamagePunch)
        .op("deadCheck", &PlayerHealth::deadCheck)
        .op("reborn", &PlayerHealth::reborn)
        .op("diexplode", &PlayerHealth::diexplode)
        .listener("spawnBlood", &PlayerHealth::spawnBlood);
    return true;
}();

// Copies the starting health before a hit can lower it, replacing whatever the healthreturn field
// held. The bar divides by this copy and reborn restores it.
void PlayerHealth::awake() { healthreturn = health; }

void PlayerHealth::start() {
    // The flow is looked up first because the search for the opponent takes it. These look-ups
    // overwrite values the registered fields may have brought; a missing flow leaves a null
    // reference.
    engine::GameObject* flow = engine::Runtime::current().find(ObjectNames::GameManagement);
    twoPlayerGameManagement = flow ? flow->getComponent<MatchFlow>() : nullptr;
    enemy = DuelDeath::opponentOf(gameObject(), twoPlayerGameManagement.get());
    audioSource = getComponent<engine::AudioSource>();
    FlopkinController = getComponent<Flopkins::FlopkinController>();
    flopkin = getComponent<Flopkins::Flopkin>();
    alreadydied = false;
}

void PlayerHealth::update() {
    if (!inSaw) return;
    // With no new blame the last cause stays, so a drain running over many frames keeps its name.
    cause_ = takeBlame(cause_);
    // A healthReduce of 2 costs 2 * 25 = 50 health a second, or 1 in a frame of 0.02 s. Unlike a
    // hit, the drain plays no feedback and records no damage.
    health -= engine::Time::deltaTime() * healthReduce * kDrainPerSecond;
    HealthBar::show(healthimage.get(), health, healthreturn);
    deadCheck();
}

void PlayerHealth::takeDamageRifle() { takeDamage(damageRifle, "takeDamageRifle", "gun"); }
void PlayerHealth::takeDamagePistol() { takeDamage(damagePistol, "takeDamagePistol", "gun"); }
void PlayerHealth::takeDamageRocket() { takeDamage(damageRocket, "takeDamageRocket", "gun"); }
void PlayerHealth::takeDamageSniper() { takeDamage(damageSniper, "takeDamageSniper", "gun"); }
void PlayerHealth::takeDamageKnife() { takeDamage(damageKnife, "takeDamageKnife", "knife"); }
// A damagePunch of 70 takes 10 health.
void PlayerHealth::takeDamagePunch() { takeDamage(damagePunch / kPunchDivisor, "takeDamagePunch", "punch"); }

void PlayerHealth::blame(std::string_view cause) { blamed_ = cause; }

std::string_view PlayerHealth::takeBlame(std::string_view fallback) {
    const std::string_view cause = blamed_.empty() ? fallback : blamed_;
    // Cleared on reading, so a hazard's name covers one hit and the next falls back to its own
    // weapon.
    blamed_ = {};
    return cause;
}

void PlayerHealth::takeDamage(float amount, std::string_view entryPoint, std::string_view weapon) {
    // The cause is settled before deadCheck, because die writes it into the death record. Health
    // may drop below zero here; the bar clamps it, the damage record does not.
    cause_ = takeBlame(weapon);
    health -= amount;
    HealthBar::show(healthimage.get(), health, healthreturn);
    play(hitFeedBack);
    HealthEvents::damage(gameObject(), entryPoint, health);
    deadCheck();
}

void PlayerHealth::deadCheck() {
    // Other objects can run this check directly, so it picks up a waiting blame itself. After
    // takeDamage or update nothing is waiting and cause_ keeps its value.
    cause_ = takeBlame(cause_);
    if (health > 0.0f || alreadydied) return;
    die();
}

void PlayerHealth::die() {
    // Set before the calls below, so a deadCheck reached from one of them returns instead of
    // reporting the death twice.
    alreadydied = true;
    if (flopkin) flopkin->DeactivateAllMuscles();
    play(DeadFeedBack);
    if (FlopkinController) FlopkinController->isDead = true;
    if (aicontrol) aicontrol->Dead();
    HealthEvents::death(gameObject(), cause_);
    DuelDeath::report(gameObject(), enemy.get(), twoPlayerGameManagement.get(), audioSource.get(), diesound);
}

void PlayerHealth::reborn() {
    health = healthreturn;
    if (flopkin) flopkin->ActivateAllMuscles();
}

// A death that just goes limp, without feedback, event record or round report. It shares
// alreadydied with die, so whichever comes first shuts out the other.
void PlayerHealth::diexplode() {
    if (health > 0.0f || alreadydied) return;
    alreadydied = true;
    engine::Log::info("enemydied");
    if (flopkin) flopkin->DeactivateAllMuscles();
}

void PlayerHealth::spawnBlood(RagdollLimb& limb, const engine::Collision2D& col) {
    if (cps) cps->doColorSplat(limb, col);
}
