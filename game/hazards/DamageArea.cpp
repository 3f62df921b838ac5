/*
 * Turns limb contact into the inSaw flag on the health component of the limb's owner: each stay
 * sets it and an exit clears it. A stay may also bleed, which leaves the limb's position and
 * sprite in bloodPos and spRenderer for sprayBlood to use. A lightning area does the same, but its
 * start also plays thunder and schedules the strike's removal.
 */
#include "game/hazards/DamageArea.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/SceneLookup.h"
#include "game/common/Tags.h"
#include "game/hazards/HazardEffects.h"
#include "game/hazards/HazardLayers.h"
#include "game/health/EnemyHealth.h"
#include "game/health/PlayerHealth.h"

namespace {

constexpr float kStrikeSeconds = 0.8f;
constexpr float kBloodSeconds = 0.4f;
// Counted in frames, not seconds, so blood comes more often at a higher frame rate.
constexpr uint64_t kBloodEveryFrames = 10;

}  // namespace

const bool DamageArea::registered_ = [] {
    engine::registerComponent<DamageArea>("DamageArea")
        .field("bloodPos", &DamageArea::bloodPos)
        .field("bloodparticle", &DamageArea::bloodparticle)
        .field("islightning", &DamageArea::islightning)
        .field("audioSource", &DamageArea::audioSource)
        .field("audioClips", &DamageArea::audioClips)
        .field("bloodColor", &DamageArea::bloodColor)
        .field("spRenderer", &DamageArea::spRenderer);
    return true;
}();

void DamageArea::start() {
    // Replaces whatever source was set through the registered field with the one on this object.
    audioSource = getComponent<engine::AudioSource>();
    // Switches the shared hazard layers back on for the whole scene, undoing an earlier
    // collide(false).
    HazardLayers::collide(true);
    if (!islightning) return;
    HazardEffects::playThunder(audioSource.get(), audioClips);
    // The area may be a child of the strike, so the parent is destroyed and takes the area with
    // it; an area without a parent destroys its own object.
    engine::Transform* parent = transform().parent();
    engine::GameObject& strike = parent ? parent->gameObject() : gameObject();
    strike.runtime().destroy(&strike, kStrikeSeconds);
}

namespace {

// The tag is tested before the owner is looked up, so a limb without the Player tag gives nullptr
// and the caller goes on to try enemyOf.
PlayerHealth* fighterOf(const engine::GameObject& limb) {
    return limb.compareTag(Tags::Player) ? SceneLookup::fromLimbOwner<PlayerHealth>(limb) : nullptr;
}

EnemyHealth* enemyOf(const engine::GameObject& limb) {
    return limb.compareTag(Tags::Enemy) ? SceneLookup::fromLimbOwner<EnemyHealth>(limb) : nullptr;
}

}  // namespace

// Every step a limb stays, so a second limb still inside keeps the drain on
// after the first one leaves.
void DamageArea::onTriggerStay2D(engine::Collider2D& other) {
    engine::GameObject& limb = other.gameObject();
    if (PlayerHealth* fighter = fighterOf(limb)) {
        fighter->inSaw = true;
        // Blame is renewed with each stay, so the cause is on record while the drain lasts.
        // Enemies get the flag alone.
        fighter->blame(cause());
        bleed(limb);
    } else if (EnemyHealth* enemy = enemyOf(limb)) {
        enemy->inSaw = true;
        bleed(limb);
    }
}

void DamageArea::onTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject& limb = other.gameObject();
    if (PlayerHealth* fighter = fighterOf(limb)) fighter->inSaw = false;
    else if (EnemyHealth* enemy = enemyOf(limb)) enemy->inSaw = false;
}

void DamageArea::bleed(engine::GameObject& limb) {
    // Tests the global frame count, not a count of stays: stays in frames 10 and 20 bleed, those
    // in 11 to 19 do not, and two limbs inside in frame 20 both bleed.
    if (engine::Time::frameCount() % kBloodEveryFrames != 0) return;
    bloodPos = limb.transform().position();
    // Overwritten even when the limb has no sprite, so the colour of an earlier limb is not
    // reused.
    spRenderer = limb.getComponent<engine::SpriteRenderer>();
    sprayBlood();
}

void DamageArea::sprayBlood() {
    engine::GameObject* blood = HazardEffects::show(bloodparticle, bloodPos, 0.0f, kBloodSeconds);
    engine::ParticleSystem* spray = blood ? blood->getComponent<engine::ParticleSystem>() : nullptr;
    if (spray) {
        // A limb without a sprite keeps the effect's own colour.
        if (spRenderer) {
            bloodColor = spRenderer->color;
            spray->startColor = bloodColor;
        }
        spray->play();
    }
    // Outside the spray test, so the sound plays even when no effect could be shown.
    if (audioSource) audioSource->play();
}

std::string_view DamageArea::cause() const { return islightning ? "lightning" : "saw"; }
