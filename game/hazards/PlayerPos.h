#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Puts the duel fighters on the arena's spawn points when the arena first
// becomes active: player one on the first, player two and the bot (only
// one of them plays) on the second. Without both points nobody moves.
class PlayerPos : public engine::Component {
public:
    engine::Ref<engine::GameObject> _player1;
    engine::Ref<engine::GameObject> _player2;
    engine::Ref<engine::GameObject> _bot;
    engine::Ref<engine::GameObject> _player1Pos;
    engine::Ref<engine::GameObject> _player2Pos;

    void start() override;

private:
    static const bool registered_;
};
