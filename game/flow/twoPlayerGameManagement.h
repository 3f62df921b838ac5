#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/input/ActionContext.h"
#include "game/common/MatchFlow.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace Flopkins {
class FlopkinController;
}

// The duel in the arena scene: picks the arena and the sky, applies the
// sound and graphics settings and the mode, counts each round for the
// survivor in the stored settings, declares the match winner at five wins,
// and serves the pause, resume, play-again and menu controls. One round is
// one load of the scene; only the stored settings outlive it.
class twoPlayerGameManagement : public MatchFlow {
public:
    engine::Ref<engine::GameObject> m_Player1Canvas;
    engine::Ref<engine::GameObject> m_Player2Canvas;
    engine::Ref<engine::GameObject> mainCanvas;
    engine::Ref<engine::GameObject> p1HealthCanvas;
    engine::Ref<engine::GameObject> p2HealthCanvas;
    engine::Ref<engine::GameObject> botHealthCanvas;
    engine::Ref<engine::GameObject> p1deadPanel;
    engine::Ref<engine::GameObject> p2deadPanel;
    engine::Ref<engine::GameObject> pausepanel;
    engine::Ref<engine::GameObject> winner1panel;
    engine::Ref<engine::GameObject> winner2panel;
    int player1score = 0;
    int player2score = 0;
    engine::Ref<engine::Text> player1scoretext;
    engine::Ref<engine::Text> player2scoretext;
    engine::Ref<engine::Text> player1bullettext;
    engine::Ref<engine::Text> player2bullettext;
    engine::Ref<engine::GameObject> _loadingCanvas;
    float _loadingTime = 0.0f;
    engine::Ref<engine::GameObject> audioSource;
    engine::Ref<engine::AudioSource> audioSourcePause;
    engine::Ref<Flopkins::FlopkinController> player1Control;
    engine::Ref<Flopkins::FlopkinController> player2Control;
    engine::Ref<engine::GameObject> player2;
    engine::Ref<engine::GameObject> bot;
    bool p1die = false;
    bool p2die = false;
    bool _isPause = false;
    int whatplayer = 0;
    bool twoplayermode = false;
    engine::Ref<engine::GameObject> _volume;
    // The number of the arena played in this load, its place in levels
    // (1-based), set when the arena is activated; the bot's arena-specific
    // moves read it. An arena outside levels keeps the scene's value.
    int level = 0;
    std::vector<engine::Ref<engine::GameObject>> levels;
    std::vector<engine::Ref<engine::GameObject>> _levelsBasic;
    std::vector<engine::Ref<engine::GameObject>> _levelsBoxs;
    std::vector<engine::Ref<engine::GameObject>> _levelsMoving;
    std::vector<engine::Ref<engine::GameObject>> _levelsMedieval;
    std::vector<engine::Ref<engine::GameObject>> _levelsChain;
    std::vector<engine::Ref<engine::GameObject>> _levelsIce;
    std::vector<engine::Ref<engine::GameObject>> _levelsDark;
    std::vector<engine::Ref<engine::GameObject>> _levelsWest;
    std::vector<engine::Color> _levelColor;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteSkyes;
    int _testlevelint = 0;
    int _whichLevel = 0;
    bool _istestBool = false;
    // Shown only while the round is fought (the pause button, the ammunition
    // counters): a dead, winner or pause panel owns the screen while it shows.
    std::vector<engine::Ref<engine::GameObject>> _fightOnly;

    void player1die() override;
    void player2die() override;
    void winner1();
    void winner2();
    void StartGame();
    void scorechanged();
    void playagain();
    void pausebutton();
    void resumebutton();
    void menubutton();
    void isPause();
    void nextRound();

    bool isTwoPlayerMode() const override { return twoplayermode; }
    engine::Text* ammunitionLabel(std::string_view fighter) const override;

    // The pause action (Escape, a pad's start) pauses and resumes as the
    // pause and resume buttons do.
    void OnPause(const engine::ActionContext& context);

    // Between rounds, picks the next round's arena in the prepared scene, so
    // its bodies and shapes are made ahead.
    void decideAhead() override;
    void awake() override;
    void start() override;
    void update() override;

private:
    // One side of the duel, so each rule is written once for both.
    struct Side;
    static const Side kPlayer1;
    static const Side kPlayer2;

    void tintSky();
    void activateArena();
    engine::Ref<engine::GameObject> pickArena();
    const std::vector<engine::Ref<engine::GameObject>>* arenaGroup(int levelSelect) const;
    void playArena(const engine::Ref<engine::GameObject>& arena);
    int arenaNumber(const engine::Ref<engine::GameObject>& arena) const;
    engine::Ref<engine::GameObject> pickFromSequentialCycle();
    int storedCycleNumber();
    void applyMode();
    void showControls(bool twoPlayers);
    void hideControls();
    void roundLost(const Side& loser, const Side& winner);
    void matchWon(const Side& winner, const Side& loser);
    void showStoredScore(const Side& side);
    void showScore(const Side& side);
    void giveScreenToPanel();
    bool roundPanelShows() const;
    std::string_view fighterName(const Side& side) const;
    engine::Routine leaveForMenu();
    engine::Routine loadGameAfter(float seconds);

    // The arena picked ahead (see decideAhead) and whether one was.
    engine::Ref<engine::GameObject> aheadArena_;
    bool arenaPickedAhead_ = false;
    // The pick moved the sequential cycle on: the next round plays the
    // cycle's next arena once this one is played.
    bool cycleMovesOn_ = false;
};
