#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// What the fighters' health and the guns ask of the duel's match flow
// (`twoPlayerGameManagement`, on the object "GameManagement"): whom player
// one fights, the end of a round by a fighter's death, and where a gun
// shows its ammunition. The match flow implements this; in a campaign
// level the object carries another flow and the lookup finds nothing.
class MatchFlow : public engine::Component {
public:
    // `twoplayermode`: player one fights "Player2", not the "Bot".
    virtual bool isTwoPlayerMode() const = 0;
    // Player one's side lost the round; a second death of a round is ignored.
    virtual void player1die() = 0;
    // Player two's (or the bot's) side lost the round.
    virtual void player2die() = 0;
    // The label that shows the ammunition of a fighter's gun: the first for
    // "Player1", the second for the other side ("Player2" or "Bot"). Null
    // while the flow has none.
    virtual engine::Text* ammunitionLabel(std::string_view fighter) const = 0;
};
