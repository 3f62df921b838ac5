/*
 * Shoves an enemy's body when the fist touches it, at a limited rate. The interval is derived from
 * the controller's punch timer at start; update counts it down and sets workonce at zero, and a
 * contact that passes canPunch spends workonce and restarts the countdown. Without a controller
 * the loaded interval stays and canPunch refuses the contact.
 */
#include "game/combat/PlayerPunch.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/combat/CombatTags.h"
#include "game/ragdoll/FlopkinController.h"
#include "game/ragdoll/HandSlot.h"

namespace {

// The interval between punches is this much shorter than the punch timer.
constexpr float kIntervalShortening = 0.1f;
// The vertical shove is this much weaker than the horizontal one.
constexpr float kVerticalDivisor = 20.0f;

}  // namespace

const bool PlayerPunch::registered_ = [] {
    engine::registerComponent<PlayerPunch>("PlayerPunch")
        .field("flopkinController", &PlayerPunch::flopkinController)
        .field("workonce", &PlayerPunch::workonce)
        .field("workoncecounter", &PlayerPunch::workoncecounter)
        .field("workoncecounterreturn", &PlayerPunch::workoncecounterreturn)
        .field("ınteract", &PlayerPunch::ınteract)
        .field("hitposition", &PlayerPunch::hitposition)
        .field("punchforce", &PlayerPunch::punchforce);
    return true;
}();

void PlayerPunch::start() {
    if (!flopkinController) return;
    // The timer is read once, so later changes to it do not alter the interval. A timer of 0.5
    // gives 0.4 s between punches; 0.1 or less makes a punch ready at the next update.
    workoncecounter = workoncecounterreturn = flopkinController->punchcounter - kIntervalShortening;
}

void PlayerPunch::update() {
    workoncecounter -= engine::Time::deltaTime();
    if (workoncecounter > 0.0f) return;
    workoncecounter = 0.0f;
    workonce = true;
}

void PlayerPunch::onCollisionEnter2D(const engine::Collision2D& contact) {
    if (canPunch(contact.gameObject())) punch(contact);
}

bool PlayerPunch::canPunch(const engine::GameObject& other) const {
    if (!CombatTags::isEnemyLimb(other) || !workonce || !flopkinController) return false;
    const HandSlot* hand = ınteract.get();
    // An unset hand reference counts as an empty hand.
    const bool handEmpty = !hand || !hand->heldItem();
    return handEmpty && flopkinController->punchcounter > 0.0f;
}

void PlayerPunch::punch(const engine::Collision2D& contact) {
    workonce = false;
    // A contact without a body or points skips only the shove; the punch is still spent and the
    // flash shown.
    if (engine::Rigidbody2D* body = contact.otherRigidbody; body && contact.contactCount() > 0) {
        const engine::Vec2 p = contact.contact(0).point;
        // A contact at (4, 2) with punchforce 10 gives an impulse of (40, 1).
        body->addForce({p.x * punchforce, p.y / kVerticalDivisor * punchforce}, engine::ForceMode2D::Impulse);
        body->addForce(p);
    }
    engine::Log::info("punhced");
    flopkinController->punchparticleinitiate();
    workoncecounter = workoncecounterreturn;
}
