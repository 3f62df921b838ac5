/*
 * Sorts what touches the zone by tag. Fighters and loose weapons are dealt with once as they
 * enter, while traps are passed to TrapSinking on each step they stay. A fighter's death goes
 * through its PlayerHealth, and the layer numbers looked up in start decide the colour of the
 * burst.
 */
#include "game/hazards/Dead_zone.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "game/common/Layers.h"
#include "game/common/SceneLookup.h"
#include "game/common/Tags.h"
#include "game/hazards/HazardEffects.h"
#include "game/common/LooseWeapon.h"
#include "game/hazards/TrapSinking.h"
#include "game/health/PlayerHealth.h"

namespace {

constexpr float kBurstSeconds = 2.0f;
constexpr float kLooseWeaponSeconds = 0.05f;

}  // namespace

const bool Dead_zone::registered_ = [] {
    engine::registerComponent<Dead_zone>("Dead_zone")
        .field("_deathParticleRed", &Dead_zone::_deathParticleRed)
        .field("_deathParticleBlue", &Dead_zone::_deathParticleBlue);
    return true;
}();

// The layer names are resolved once here, so burstFor only compares numbers.
void Dead_zone::start() {
    const engine::ProjectSettings& project = engine::ProjectSettings::current();
    playerLayer_ = project.layerOf(Layers::Player);
    player2Layer_ = project.layerOf(Layers::Player2);
}

void Dead_zone::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& entering = other.gameObject();
    if (entering.compareTag(Tags::Player)) kill(entering);
    if (entering.compareTag(Tags::Equipable)) takeLoose(entering);
}

void Dead_zone::onTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject().compareTag(Tags::Trap)) TrapSinking::sink(other);
}

void Dead_zone::kill(engine::GameObject& limb) {
    PlayerHealth* health = SceneLookup::fromLimbOwner<PlayerHealth>(limb);
    // A limb whose owner has no PlayerHealth is left alone.
    if (!health) return;
    // Blame comes before the blow, so the cause is already set if the blow itself kills.
    health->blame("kill zone");
    health->takeDamageSniper();
    // Tested after the blow and before health is zeroed. If the blow leaves 20, the burst shows;
    // if it leaves 0 or less, it does not. Both cases go on to the lines below.
    if (health->health > 0.0f) {
        if (const engine::TemplateRef* burst = burstFor(limb))
            HazardEffects::show(*burst, limb.transform().position(), transform().rotation(), kBurstSeconds);
    }
    // Health must be 0 before deadCheck runs, so that whatever the blow left over cannot keep the
    // fighter alive.
    health->health = 0.0f;
    health->deadCheck();
}

// Red for a limb on player one's layer, blue on player two's; none else.
const engine::TemplateRef* Dead_zone::burstFor(const engine::GameObject& limb) const {
    if (limb.layer() == playerLayer_) return &_deathParticleRed;
    if (limb.layer() == player2Layer_) return &_deathParticleBlue;
    return nullptr;
}

// Marked as held first, so no hand takes it in the moment before it goes.
void Dead_zone::takeLoose(engine::GameObject& weapon) {
    LooseWeapon* loose = weapon.getComponent<LooseWeapon>();
    // Skips a weapon in a hand, and also one already marked here, so a second entry does not
    // schedule its removal again.
    if (!loose || loose->isEquipped()) return;
    loose->markEquipped();
    weapon.runtime().destroy(&weapon, kLooseWeaponSeconds);
}
