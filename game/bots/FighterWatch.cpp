/*
 * Finds shots and hits by comparing ammunition and health with the values kept from the previous
 * look, so look has to run every frame to miss little.
 */
#include "game/bots/FighterWatch.h"

#include "engine/core/GameObject.h"
#include "game/health/PlayerHealth.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Interact.h"

void FighterWatch::watch(engine::GameObject* fighter) {
    fighter_ = fighter;
    hand_ = fighter ? fighter->getComponentInChildren<Interact>() : nullptr;
    health_ = fighter ? fighter->getComponent<PlayerHealth>() : nullptr;
    gun_.reset();
    ammo_ = 0;
    lastHealth_ = health_ ? health_->health : 0.0f;
    shots_ = 0;
    hitsTaken_ = 0;
}

void FighterWatch::look() {
    const engine::GameObject* held = hand_ ? hand_->currentInteractable.get() : nullptr;
    Gun* gun = held ? held->getComponent<Gun>() : nullptr;
    // Ammunition going from 7 to 5 adds two shots; a refill or a change of gun adds none.
    if (gun && gun_ == gun && gun->bulletcounter < ammo_) shots_ += ammo_ - gun->bulletcounter;
    gun_ = gun;
    ammo_ = gun ? gun->bulletcounter : 0;
    if (!health_) return;
    if (health_->health < lastHealth_) ++hitsTaken_;
    lastHealth_ = health_->health;
}
