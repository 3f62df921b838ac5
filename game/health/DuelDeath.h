#pragma once
#include <string>

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class MatchFlow;

// The duel's rules for a dying fighter, shared by the fighter and the
// enemy health: who the opponent is, and when a death ends the round.
namespace DuelDeath {

// "Player1" fights "Player2" in two-player mode, else "Bot"; "Player2" and
// "Bot" fight "Player1". Null for any other name or when not found.
engine::GameObject* opponentOf(const engine::GameObject& fighter, const MatchFlow* flow);

// Reports the death of a duel fighter to the match flow and plays its
// death sound. "Player1" and "Bot" report only while the opponent lives
// (the first death of a round decides it); "Player2" always reports and the
// match flow ignores a second death. Other names report nothing.
void report(const engine::GameObject& fighter, const engine::GameObject* opponent, MatchFlow* flow,
            engine::AudioSource* audioSource, const std::string& diesound);

}  // namespace DuelDeath
