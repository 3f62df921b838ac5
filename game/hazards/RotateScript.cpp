/*
 * Kills fighters and level enemies on contact, then reacts by kind: a bolt shortens its own life,
 * a flame burns away the touched limb, and the plain kind plays a sound. Solid collisions and
 * triggers have separate handlers that share the kill and removal helpers. Both kill helpers look
 * up health through the limb's owner, zero it and run the death check.
 */
#include "game/hazards/RotateScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/common/SceneLookup.h"
#include "game/common/Tags.h"
#include "game/hazards/HazardEffects.h"
#include "game/hazards/HazardLayers.h"
#include "game/common/LooseWeapon.h"
#include "game/health/EnemyHealth.h"
#include "game/health/PlayerHealth.h"

namespace {

// Counted from start, so a bolt that touches nothing still ends. Later contacts ask for removal
// again with their own delays.
constexpr float kBoltSeconds = 0.8f;
constexpr float kBoltAfterContactSeconds = 0.9f;
constexpr float kBoltAfterKillSeconds = 0.2f;
constexpr float kBurnSeconds = 0.15f;
constexpr float kLooseWeaponSeconds = 0.05f;
// A spawned level enemy that a lethal contact takes away at once.
constexpr std::string_view kSpawnedEnemy = "voyvoda2(Clone)";

}  // namespace

const bool RotateScript::registered_ = [] {
    engine::registerComponent<RotateScript>("RotateScript")
        .field("islightning", &RotateScript::islightning)
        .field("isflame", &RotateScript::isflame)
        .field("audioSource", &RotateScript::audioSource)
        .field("audioClips", &RotateScript::audioClips);
    return true;
}();

void RotateScript::start() {
    HazardLayers::collide(true);
    // Replaces any configured source with the one on this object, which may be missing; the kill
    // sounds check for that.
    audioSource = getComponent<engine::AudioSource>();
    if (!islightning) return;
    HazardEffects::playThunder(audioSource.get(), audioClips);
    endStrike(kBoltSeconds);
}

void RotateScript::onCollisionEnter2D(const engine::Collision2D& contact) {
    engine::GameObject& other = contact.gameObject();
    if (islightning) endStrike(kBoltAfterContactSeconds);
    // The kill happens inside the condition, so a limb whose owner has no health causes no sound
    // or burning.
    if (other.compareTag(Tags::Player) && killFighter(other)) {
        // Lightning is tested before flame, so an object with both flags set acts as a bolt.
        if (islightning) endStrike(kBoltAfterKillSeconds);
        else if (isflame) burnLater(other);
        else if (audioSource) audioSource->play();
    } else if (other.compareTag(Tags::Enemy) && killEnemy(other)) {
        if (isflame) burnLater(other);
        else if (!islightning && audioSource) audioSource->play();
    } else if (other.compareTag(Tags::Environment) && islightning) {
        engine::Log::info("environmentlightning");
        // A bolt that meets the environment is removed with no delay.
        endStrike(0.0f);
    } else if (other.compareTag(Tags::Rock) && isflame) {
        burnLater(other);
    }
}

void RotateScript::onTriggerEnter2D(engine::Collider2D& shape) {
    engine::GameObject& other = shape.gameObject();
    // Unlike the solid handler, this one plays no kill sound and keeps the same bolt delay whether
    // or not something dies.
    if (islightning) endStrike(kBoltAfterContactSeconds);
    if (other.compareTag(Tags::Equipable)) removeLoose(other);
    if (other.compareTag(Tags::Player) && killFighter(other) && isflame) burnLater(other);
    if (other.compareTag(Tags::Enemy) && killEnemy(other) && isflame) burnLater(other);
    // Matched by name alone, so this enemy goes whatever its tag and even if no health was found.
    if (other.name() == kSpawnedEnemy) other.runtime().destroy(&other);
}

bool RotateScript::killFighter(engine::GameObject& limb) {
    PlayerHealth* health = SceneLookup::fromLimbOwner<PlayerHealth>(limb);
    if (!health) return false;
    // The cause is recorded before the death check, so it is already known if that check ends the
    // fight.
    health->blame(cause());
    health->health = 0.0f;
    health->deadCheck();
    return true;
}

bool RotateScript::killEnemy(engine::GameObject& limb) {
    EnemyHealth* health = SceneLookup::fromLimbOwner<EnemyHealth>(limb);
    if (!health) return false;
    // Enemies follow the same steps as fighters, but no cause is recorded.
    health->health = 0.0f;
    health->deadCheck();
    return true;
}

// Only a weapon nobody holds goes.
void RotateScript::removeLoose(engine::GameObject& weapon) {
    const LooseWeapon* loose = weapon.getComponent<LooseWeapon>();
    if (loose && !loose->isEquipped()) weapon.runtime().destroy(&weapon, kLooseWeaponSeconds);
}

void RotateScript::burnLater(engine::GameObject& limb) { limb.runtime().destroy(&limb, kBurnSeconds); }

void RotateScript::endStrike(float seconds) {
    engine::Transform* parent = transform().parent();
    // A bolt without a parent removes only its own object.
    engine::GameObject& strike = parent ? parent->gameObject() : gameObject();
    strike.runtime().destroy(&strike, seconds);
}

std::string_view RotateScript::cause() const {
    if (islightning) return "lightning";
    return isflame ? "flame" : "spikes";
}
