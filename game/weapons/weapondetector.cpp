/*
 * Turns trigger events on a held gun into calls on the brain of whoever holds it. Both handlers
 * first pass heldGunSees, then climb from the detector to the holder, so the fixed depth of the
 * hierarchy matters. A holder without an EnemyAttackBrain gets no calls.
 */
#include "game/weapons/weapondetector.h"

#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/common/Tags.h"
#include "game/weapons/EnemyAttackBrain.h"
#include "game/weapons/Gun.h"

namespace {

// The campaign player's own gun never calls off an attack.
constexpr std::string_view kCampaignPlayer = "Stickman Player";
// Detector -> gun -> hand anchor -> hand limb -> "Root" -> holder.
constexpr int kHolderDepth = 5;

const auto weapondetectorRegistration = engine::registerComponent<weapondetector>("weapondetector")
                                            .field("detectedenemyname", &weapondetector::detectedenemyname);

}  // namespace

void weapondetector::start() {
    // The gun is looked up once, on the direct parent; without a parent or a Gun there,
    // heldGunSees stays false.
    if (engine::Transform* item = transform().parent()) gun = item->gameObject().getComponent<Gun>();
}

// A player's shape, both ends deep enough to have a fighter above, and the gun in a hand.
bool weapondetector::heldGunSees(const engine::Collider2D& other) const {
    // alreadyequipped stays set after a drop, so it cannot tell a held gun from one on the floor;
    // the detector's second ancestor, the hand anchor, does. The handlers use the other shape's
    // second ancestor unchecked and rely on this test.
    return other.gameObject().compareTag(Tags::Player) && other.transform().ancestor(2) &&
           transform().ancestor(2) && gun && gun->alreadyequipped;
}

engine::GameObject* weapondetector::holder() const {
    engine::Transform* top = transform().ancestor(kHolderDepth);
    return top ? &top->gameObject() : nullptr;
}

void weapondetector::onTriggerEnter2D(engine::Collider2D& other) {
    if (!heldGunSees(other)) return;
    detectedenemyname = other.transform().ancestor(2)->gameObject().name();
    engine::GameObject* enemy = holder();
    EnemyAttackBrain* brain = enemy ? enemy->getComponent<EnemyAttackBrain>() : nullptr;
    if (!brain) return;
    // The brain's own target name replaces the name of the fighter just touched, which stays only
    // when the holder has no brain.
    detectedenemyname = brain->targetName();
    brain->playerSighted();
}

void weapondetector::onTriggerExit2D(engine::Collider2D& other) {
    if (!heldGunSees(other)) return;
    engine::GameObject* enemy = holder();
    // Returns before the name is written, so here detectedenemyname keeps its last value.
    if (!enemy || enemy->name() == kCampaignPlayer) return;
    detectedenemyname = other.transform().ancestor(2)->gameObject().name();
    if (EnemyAttackBrain* brain = enemy->getComponent<EnemyAttackBrain>()) {
        brain->offattack();
        brain->playerLost();
    }
}
