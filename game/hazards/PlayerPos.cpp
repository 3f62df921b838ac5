/*
 * Moves the duel's fighters to two spawn points once, at start, by setting their transforms
 * directly.
 */
#include "game/hazards/PlayerPos.h"

#include "engine/core/ComponentRegistry.h"

namespace {

void place(const engine::Ref<engine::GameObject>& fighter, const engine::GameObject& spawn) {
    // A fighter reference that is empty is skipped, so the others are still placed.
    if (engine::GameObject* go = fighter.get()) go->transform().setPosition(spawn.transform().position());
}

}  // namespace

const bool PlayerPos::registered_ = [] {
    engine::registerComponent<PlayerPos>("PlayerPos")
        .field("_player1", &PlayerPos::_player1)
        .field("_player2", &PlayerPos::_player2)
        .field("_bot", &PlayerPos::_bot)
        .field("_player1Pos", &PlayerPos::_player1Pos)
        .field("_player2Pos", &PlayerPos::_player2Pos);
    return true;
}();

void PlayerPos::start() {
    const engine::GameObject* first = _player1Pos.get();
    const engine::GameObject* second = _player2Pos.get();
    // Both points are checked before any move, so the fighters are never half placed.
    if (!first || !second) return;
    place(_player1, *first);
    place(_player2, *second);
    place(_bot, *second);
}
