/*
 * Pairs duel fighters by object name and decides whether a death counts for the round. The caller
 * looks up the opponent first and hands it back to report, which reads that opponent's health at
 * the moment of death.
 */
#include "game/health/DuelDeath.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/common/MatchFlow.h"
#include "game/common/ObjectNames.h"
#include "game/health/PlayerHealth.h"

namespace DuelDeath {

namespace {

// Without an opponent's health nobody can have fallen first.
bool alive(const engine::GameObject* opponent) {
    const PlayerHealth* health = opponent ? opponent->getComponent<PlayerHealth>() : nullptr;
    return !health || health->health > 0.0f;
}

}  // namespace

engine::GameObject* opponentOf(const engine::GameObject& fighter, const MatchFlow* flow) {
    const std::string& name = fighter.name();
    engine::Runtime& runtime = fighter.runtime();
    if (name == ObjectNames::Player1) {
        // Without a match flow the mode counts as single player, so the opponent sought is the
        // bot.
        return runtime.find(flow && flow->isTwoPlayerMode() ? ObjectNames::Player2 : ObjectNames::Bot);
    }
    if (name == ObjectNames::Player2 || name == ObjectNames::Bot) return runtime.find(ObjectNames::Player1);
    return nullptr;
}

void report(const engine::GameObject& fighter, const engine::GameObject* opponent, MatchFlow* flow,
            engine::AudioSource* audioSource, const std::string& diesound) {
    const std::string& name = fighter.name();
    // If the opponent is already at 0 health, this test fails and so do the ones below, so the
    // death ends in the plain return, with neither report nor sound.
    if (name == ObjectNames::Player1 && alive(opponent)) {
        if (flow) flow->player1die();
    } else if (name == ObjectNames::Player2 || (name == ObjectNames::Bot && alive(opponent))) {
        if (flow) flow->player2die();
    } else {
        return;
    }
    // Reached even when there is no match flow: the sound depends only on the name and the
    // opponent.
    if (audioSource && !diesound.empty()) audioSource->playOneShot(diesound);
}

}  // namespace DuelDeath
