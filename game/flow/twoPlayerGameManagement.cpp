/*
 * Runs one round of a duel and, across scene loads, the match it belongs to. awake() shows an
 * arena and sets up the one or two player mode; a death then shows the loser's panel, adds to the
 * winner's stored score and, at the winning score, schedules the match panel. A new round is a
 * reload of the same scene, so scores, mode and cycle number live in StoredSettings, not just in
 * fields. _isPause is the shared pause state, which update() turns into the time scale each frame.
 */
#include "game/flow/twoPlayerGameManagement.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventStream.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/common/DuelScenes.h"
#include "game/common/ObjectNames.h"
#include "game/common/OptionalObject.h"
#include "game/common/StoredSettings.h"
#include "game/ragdoll/FlopkinController.h"

namespace {

using Self = twoPlayerGameManagement;

const auto twoPlayerGameManagementRegistration = engine::registerComponent<Self>("twoPlayerGameManagement")
                                                     .field("m_Player1Canvas", &Self::m_Player1Canvas)
                                                     .field("m_Player2Canvas", &Self::m_Player2Canvas)
                                                     .field("mainCanvas", &Self::mainCanvas)
                                                     .field("p1HealthCanvas", &Self::p1HealthCanvas)
                                                     .field("p2HealthCanvas", &Self::p2HealthCanvas)
                                                     .field("botHealthCanvas", &Self::botHealthCanvas)
                                                     .field("p1deadPanel", &Self::p1deadPanel)
                                                     .field("p2deadPanel", &Self::p2deadPanel)
                                                     .field("pausepanel", &Self::pausepanel)
                                                     .field("winner1panel", &Self::winner1panel)
                                                     .field("winner2panel", &Self::winner2panel)
                                                     .field("player1score", &Self::player1score)
                                                     .field("player2score", &Self::player2score)
                                                     .field("player1scoretext", &Self::player1scoretext)
                                                     .field("player2scoretext", &Self::player2scoretext)
                                                     .field("player1bullettext", &Self::player1bullettext)
                                                     .field("player2bullettext", &Self::player2bullettext)
                                                     .field("_loadingCanvas", &Self::_loadingCanvas)
                                                     .field("_loadingTime", &Self::_loadingTime)
                                                     .field("audioSource", &Self::audioSource)
                                                     .field("audioSourcePause", &Self::audioSourcePause)
                                                     .field("player1Control", &Self::player1Control)
                                                     .field("player2Control", &Self::player2Control)
                                                     .field("player2", &Self::player2)
                                                     .field("bot", &Self::bot)
                                                     .field("p1die", &Self::p1die)
                                                     .field("p2die", &Self::p2die)
                                                     .field("_isPause", &Self::_isPause)
                                                     .field("whatplayer", &Self::whatplayer)
                                                     .field("twoplayermode", &Self::twoplayermode)
                                                     .field("_volume", &Self::_volume)
                                                     .field("level", &Self::level)
                                                     .field("levels", &Self::levels)
                                                     .field("_levelsBasic", &Self::_levelsBasic)
                                                     .field("_levelsBoxs", &Self::_levelsBoxs)
                                                     .field("_levelsMoving", &Self::_levelsMoving)
                                                     .field("_levelsMedieval", &Self::_levelsMedieval)
                                                     .field("_levelsChain", &Self::_levelsChain)
                                                     .field("_levelsIce", &Self::_levelsIce)
                                                     .field("_levelsDark", &Self::_levelsDark)
                                                     .field("_levelsWest", &Self::_levelsWest)
                                                     .field("_levelColor", &Self::_levelColor)
                                                     .field("_spriteSkyes", &Self::_spriteSkyes)
                                                     .field("_testlevelint", &Self::_testlevelint)
                                                     .field("_whichLevel", &Self::_whichLevel)
                                                     .field("_istestBool", &Self::_istestBool)
                                                     .field("_fightOnly", &Self::_fightOnly)
                                                     .op("player1die", &Self::player1die)
                                                     .op("player2die", &Self::player2die)
                                                     .op("winner1", &Self::winner1)
                                                     .op("winner2", &Self::winner2)
                                                     .op("StartGame", &Self::StartGame)
                                                     .op("scorechanged", &Self::scorechanged)
                                                     .op("playagain", &Self::playagain)
                                                     .op("pausebutton", &Self::pausebutton)
                                                     .op("resumebutton", &Self::resumebutton)
                                                     .op("menubutton", &Self::menubutton)
                                                     .op("isPause", &Self::isPause)
                                                     .op("nextRound", &Self::nextRound);

// After the deciding death, the winner is shown this much later.
constexpr float kWinnerDelay = 1.0f;
constexpr float kNextRoundDelay = 2.0f;
// Compared with the stored score after the point is added: a score going from 4 to 5 ends the
// match.
constexpr int kWinsForMatch = 5;
constexpr std::string_view kPauseAction = "pause";

// Keeps a score that was never stored apart from a stored 0: the event then carries a default
// FieldValue instead of a number.
engine::FieldValue scoreOrNull(const IntSetting& score) {
    return score.exists() ? engine::FieldValue(score.read()) : engine::FieldValue();
}

}  // namespace

// One player's share of the state as pointers to members, so that roundLost(), matchWon() and
// showScore() are written once for both sides. The pointers name fields of the class, not of an
// object, so they are read through this->*.
struct twoPlayerGameManagement::Side {
    bool Self::*died;
    engine::Ref<engine::GameObject> Self::*deadPanel;
    engine::Ref<engine::GameObject> Self::*winnerPanel;
    int Self::*score;
    engine::Ref<engine::Text> Self::*scoretext;
    const IntSetting* storedScore;
    // Must be the same text as the name given to .op(): roundLost() schedules the operation by
    // this name and scorechanged() looks for it while it is pending.
    std::string_view winnerOperation;
};

// fighterName() tells the sides apart by address, so kPlayer1 and kPlayer2 have to be passed by
// reference; a copy of kPlayer1 would be taken for the other side.
const twoPlayerGameManagement::Side twoPlayerGameManagement::kPlayer1{
    &Self::p1die, &Self::p1deadPanel, &Self::winner1panel, &Self::player1score, &Self::player1scoretext,
    &StoredSettings::Player1Score, "winner1"};
const twoPlayerGameManagement::Side twoPlayerGameManagement::kPlayer2{
    &Self::p2die, &Self::p2deadPanel, &Self::winner2panel, &Self::player2score, &Self::player2scoretext,
    &StoredSettings::Player2Score, "winner2"};

void twoPlayerGameManagement::awake() {
    tintSky();
    activateArena();
    // Sound and graphics are read here, once per scene load, whereas music is read again every
    // frame in update().
    engine::AudioSystem::current().setMasterVolume(StoredSettings::Sound.read() != 0 ? 1.0f : 0.0f);
    OptionalObject::setActive(_volume, StoredSettings::Graphic.read() == 1);
    if (player1Control) player1Control->startFight = true;
    if (player2Control) player2Control->startFight = true;
    applyMode();
}

void twoPlayerGameManagement::tintSky() {
    if (_levelColor.empty()) return;
    // One colour is drawn for all the sky sprites, so that they match each other; with no colours
    // listed they keep their own.
    const engine::Color sky = _levelColor[size_t(engine::Random::range(0, int(_levelColor.size())))];
    for (const auto& sprite : _spriteSkyes) {
        if (sprite) sprite->color = sky;
    }
}

// Picks the arena early and keeps it for activateArena(), which then uses it instead of picking
// again. A second random draw could land on another arena than the one handed to activateAhead().
void twoPlayerGameManagement::decideAhead() {
    // Between rounds nothing the pick reads changes before the next round
    // loads; from another scene (the menu) the settings still may.
    if (engine::Runtime::current().sceneName() != DuelScenes::Game) return;
    aheadArena_ = pickArena();
    // Set even when the pick came back empty, so that activateArena() does not repeat a failed
    // pick and its error.
    arenaPickedAhead_ = true;
    if (aheadArena_) engine::Runtime::current().activateAhead(*aheadArena_);
}

void twoPlayerGameManagement::activateArena() {
    playArena(arenaPickedAhead_ ? aheadArena_ : pickArena());
    // The step to the next arena waits until the arena is played, not merely picked. While arena 3
    // plays, 4 is stored for the next round.
    if (cycleMovesOn_) StoredSettings::Level.write(_testlevelint + 1);
}

// Shows nothing itself, so decideAhead() and activateArena() can share it. A stored 1 to 8 draws
// at random within that group; any other value, or an empty group, falls back to the sequential
// cycle.
engine::Ref<engine::GameObject> twoPlayerGameManagement::pickArena() {
    _whichLevel = StoredSettings::LevelSelect.read();
    // Cleared on each pick because only a numbered arena of the sequential cycle sets it; an arena
    // drawn at random must not advance the stored number.
    cycleMovesOn_ = false;
    const auto* group = arenaGroup(_whichLevel);
    if (!group) return pickFromSequentialCycle();
    if (group->empty()) {
        engine::Log::error("twoPlayerGameManagement: arena group " + std::to_string(_whichLevel) +
                           " has no arenas; playing the sequential cycle");
        return pickFromSequentialCycle();
    }
    return (*group)[size_t(engine::Random::range(0, int(group->size())))];
}

void twoPlayerGameManagement::playArena(const engine::Ref<engine::GameObject>& arena) {
    OptionalObject::setActive(arena, true);
    level = arenaNumber(arena);
    // Told to the event stream so a run's rounds can be traced to their arena.
    if (arena && engine::EventStream::isOpen())
        engine::EventStream::emit("arena", engine::FieldValue::record({{"name", arena->name()}, {"level", level}}));
}

// Gives the arena's place in levels counted from 1, so levels[2] is 3. An arena listed only in a
// group is not found, and level then keeps its value.
int twoPlayerGameManagement::arenaNumber(const engine::Ref<engine::GameObject>& arena) const {
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] == arena) return int(i) + 1;
    }
    return level;
}

// Returns a pointer to the member list, not a copy. nullptr means no group is chosen, which
// pickArena() treats apart from a group that is chosen but empty: only the latter is logged.
const std::vector<engine::Ref<engine::GameObject>>* twoPlayerGameManagement::arenaGroup(int levelSelect) const {
    switch (levelSelect) {
        case 1: return &_levelsBasic;
        case 2: return &_levelsBoxs;
        case 3: return &_levelsMoving;
        case 4: return &_levelsMedieval;
        case 5: return &_levelsChain;
        case 6: return &_levelsIce;
        case 7: return &_levelsDark;
        case 8: return &_levelsWest;
        default: return nullptr;
    }
}

engine::Ref<engine::GameObject> twoPlayerGameManagement::pickFromSequentialCycle() {
    if (levels.empty()) {
        engine::Log::error("twoPlayerGameManagement: no arenas in levels");
        return {};
    }
    const int number = _istestBool ? _testlevelint : storedCycleNumber();
    // 0 asks for a random arena and leaves cycleMovesOn_ false, so the stored 0 stays and the next
    // round is random too.
    if (number == 0) return levels[size_t(engine::Random::range(0, int(levels.size())))];
    // storedCycleNumber() has already brought a stored number into range, so this check is there
    // for a number set by hand in _testlevelint.
    if (number < 0 || number > int(levels.size())) {
        engine::Log::error("twoPlayerGameManagement: no arena " + std::to_string(number) + " in levels");
        return {};
    }
    cycleMovesOn_ = true;
    // Numbers count from 1 because 0 is taken by the random pick: number 3 is levels[2].
    return levels[size_t(number - 1)];
}

// Leaves the number in _testlevelint as well as returning it, because activateArena() counts on
// from that field.
int twoPlayerGameManagement::storedCycleNumber() {
    _testlevelint = StoredSettings::Level.read();
    // Past the last arena (also one left over from a longer list) starts
    // the cycle again.
    if (_testlevelint > int(levels.size()) || _testlevelint < 0) {
        StoredSettings::Level.write(1);
        _testlevelint = StoredSettings::Level.read();
    }
    return _testlevelint;
}

// Turns off the opponent that is not wanted and never turns one on, so the scene has to supply the
// wanted one active. A stored value other than 1 or 2 leaves controls, opponents and twoplayermode
// as they were.
void twoPlayerGameManagement::applyMode() {
    whatplayer = StoredSettings::whatplayer.read();
    if (whatplayer == 2) {
        showControls(true);
        OptionalObject::setActive(bot, false);
        twoplayermode = true;
    } else if (whatplayer == 1) {
        showControls(false);
        OptionalObject::setActive(player2, false);
        twoplayermode = false;
    }
}

// The two canvases exclude each other: m_Player2Canvas is the one for two players, m_Player1Canvas
// the one for a single player.
void twoPlayerGameManagement::showControls(bool twoPlayers) {
    OptionalObject::setActive(m_Player2Canvas, twoPlayers);
    OptionalObject::setActive(m_Player1Canvas, !twoPlayers);
}

void twoPlayerGameManagement::hideControls() {
    OptionalObject::setActive(m_Player1Canvas, false);
    OptionalObject::setActive(m_Player2Canvas, false);
}

void twoPlayerGameManagement::start() {
    // Every player's pause action ends in the same handler, so one player can pause and another
    // resume.
    for (int player = 1; player <= engine::InputSystem::kPlayers; ++player)
        engine::InputSystem::current().listen(player, kPauseAction, *this,
                                              [this](const engine::ActionContext& c) { OnPause(c); });
}

void twoPlayerGameManagement::OnPause(const engine::ActionContext& context) {
    // Only the start of a press counts; acting on its other phases as well could pause and resume
    // within one press.
    if (!context.started()) return;
    if (_isPause) resumebutton();
    else pausebutton();
}

void twoPlayerGameManagement::update() {
    const int music = StoredSettings::Music.read();
    // Only 0 and 1 switch this object, and another value leaves it as it is; audioSourcePause
    // below takes anything but 0 as on.
    if (music == 1) {
        OptionalObject::setActive(audioSource, true);
    } else if (music == 0) {
        OptionalObject::setActive(audioSource, false);
        engine::Log::info("Muzik Çalmasın");
    }
    // Written every frame, so _isPause has the last word: a time scale set elsewhere lasts only
    // until the next update unless it agrees with this field.
    engine::Time::setTimeScale(_isPause ? 0.0f : 1.0f);
    engine::Time::setTargetFrameRate(60);
    if (audioSourcePause) {
        if (music != 0) audioSourcePause->unPause();
        else audioSourcePause->pause();
    }
}

void twoPlayerGameManagement::player1die() { roundLost(kPlayer1, kPlayer2); }

void twoPlayerGameManagement::player2die() { roundLost(kPlayer2, kPlayer1); }

void twoPlayerGameManagement::roundLost(const Side& loser, const Side& winner) {
    // If player 1 fell first, p1die is set and a later player2die() stops here, so a round never
    // gives points to both sides.
    if (this->*winner.died) return;  // the other side fell first this round
    OptionalObject::setActive(this->*loser.deadPanel, true);
    giveScreenToPanel();
    const IntSetting& score = *winner.storedScore;
    // Only an existing score is raised, so StartGame(), which creates both at 0, has to run before
    // the first death for the point to count.
    if (score.exists()) score.write(score.read() + 1);
    // The labels show the score the panel announces.
    showScore(kPlayer1);
    showScore(kPlayer2);
    // Reads the score after the addition. The delay keeps the dead panel in view for a moment
    // before matchWon() replaces it.
    if (score.read() >= kWinsForMatch) invoke(winner.winnerOperation, kWinnerDelay);
    this->*loser.died = true;
    // Whether the next round or a new match follows, it is this scene again:
    // built while the panel shows, so the round starts without a long frame.
    engine::Runtime::current().prepareScene(DuelScenes::Game);
    // From here on there is only reporting, so any step the game itself needs belongs above this
    // return.
    if (!engine::EventStream::isOpen()) return;
    engine::EventStream::emit("round",
                              engine::FieldValue::record({{"winner", fighterName(winner)},
                                                          {"Player1Score", scoreOrNull(StoredSettings::Player1Score)},
                                                          {"Player2Score", scoreOrNull(StoredSettings::Player2Score)}}));
}

void twoPlayerGameManagement::winner1() { matchWon(kPlayer1, kPlayer2); }

void twoPlayerGameManagement::winner2() { matchWon(kPlayer2, kPlayer1); }

// Ends the match: the winner's panel takes the place of the loser's dead panel, the health
// displays go, and the scores are cleared for the next match.
void twoPlayerGameManagement::matchWon(const Side& winner, const Side& loser) {
    OptionalObject::setActive(p1HealthCanvas, false);
    OptionalObject::setActive(p2HealthCanvas, false);
    OptionalObject::setActive(botHealthCanvas, false);
    OptionalObject::setActive(this->*loser.deadPanel, false);
    OptionalObject::setActive(this->*winner.winnerPanel, true);
    giveScreenToPanel();
    // Field and store are cleared together, the store so that the next scene load begins at 0.
    // showScore() is not called, so the labels keep the final score.
    player1score = 0;
    StoredSettings::Player1Score.write(0);
    player2score = 0;
    StoredSettings::Player2Score.write(0);
    if (engine::EventStream::isOpen())
        engine::EventStream::emit("match", engine::FieldValue::record({{"winner", fighterName(winner)}}));
}

// Any name other than Player1 gets the second label, so player 2 and the bot share it. Callers
// must allow for a label that is not assigned.
engine::Text* twoPlayerGameManagement::ammunitionLabel(std::string_view fighter) const {
    return fighter == ObjectNames::Player1 ? player1bullettext.get() : player2bullettext.get();
}

// The second side's name depends on twoplayermode, so the answer is right only after applyMode()
// has run in awake().
std::string_view twoPlayerGameManagement::fighterName(const Side& side) const {
    if (&side == &kPlayer1) return ObjectNames::Player1;
    return twoplayermode ? ObjectNames::Player2 : ObjectNames::Bot;
}

// Shows the scores carried over from earlier rounds; in a new match both are 0.
void twoPlayerGameManagement::StartGame() {
    showStoredScore(kPlayer1);
    showStoredScore(kPlayer2);
}

void twoPlayerGameManagement::showStoredScore(const Side& side) {
    const IntSetting& score = *side.storedScore;
    // Creating the score matters beyond the display, since roundLost() adds points only to one
    // that exists.
    if (!score.exists()) score.write(0);
    showScore(side);
}

void twoPlayerGameManagement::showScore(const Side& side) {
    // The store is the source and the field only follows it, so a stored 3 replaces whatever the
    // field held and is shown as " 3".
    this->*side.score = side.storedScore->read();
    if (const auto& label = this->*side.scoretext) label->text = " " + std::to_string(this->*side.score);
}

// Used by the dead, winner and pause panels alike. Within a scene only resumebutton() undoes it;
// after a round, the reload brings the controls back.
void twoPlayerGameManagement::giveScreenToPanel() {
    hideControls();
    for (const auto& object : _fightOnly) OptionalObject::setActive(object, false);
}

bool twoPlayerGameManagement::roundPanelShows() const {
    // The list holds the addresses of the panel references, so none is copied, and a panel that is
    // not assigned counts as hidden.
    for (const auto* panel : {&p1deadPanel, &p2deadPanel, &winner1panel, &winner2panel}) {
        if (*panel && (*panel)->activeSelf()) return true;
    }
    return false;
}

void twoPlayerGameManagement::scorechanged() {
    // The deciding death shows the next-round control for a moment before
    // the winner panel; a new round then would carry the winning score over.
    if (isInvoking(kPlayer1.winnerOperation) || isInvoking(kPlayer2.winnerOperation)) return;
    engine::Runtime::current().loadScene(DuelScenes::Game);
}

void twoPlayerGameManagement::playagain() {
    // applyMode() sets up only modes 1 and 2, so with any other value there is no match to play
    // again.
    if (whatplayer != 1 && whatplayer != 2) return;
    _isPause = false;
    engine::Runtime::current().loadScene(DuelScenes::Game);
}

void twoPlayerGameManagement::pausebutton() {
    // A round's panel owns the screen; pausing over it would mix the two.
    if (roundPanelShows()) return;
    // Stops time at once instead of waiting for the next update(); _isPause, set next, then keeps
    // the scale at 0 from frame to frame.
    engine::Time::setTimeScale(0.0f);
    _isPause = true;
    OptionalObject::setActive(pausepanel, true);
    giveScreenToPanel();
}

void twoPlayerGameManagement::resumebutton() {
    OptionalObject::setActive(pausepanel, false);
    _isPause = false;
    engine::Time::setTimeScale(1.0f);
    // giveScreenToPanel() hid both canvases, so the mode decides which one returns: whatplayer 2
    // brings m_Player2Canvas, any other value m_Player1Canvas.
    showControls(whatplayer == 2);
    for (const auto& object : _fightOnly) OptionalObject::setActive(object, true);
}

// Flips the flag alone: update() follows with the time scale, while the pause panel and the
// controls stay as they are.
void twoPlayerGameManagement::isPause() { _isPause = !_isPause; }

void twoPlayerGameManagement::menubutton() {
    engine::Time::setTimeScale(1.0f);
    startRoutine(leaveForMenu());
}

engine::Routine twoPlayerGameManagement::leaveForMenu() {
    // Has to be cleared before the wait, or update() would set the time scale that menubutton()
    // restored back to 0.
    _isPause = false;
    OptionalObject::setActive(mainCanvas, false);
    OptionalObject::setActive(_loadingCanvas, true);
    hideControls();
    // The load is requested only after this wait, so _loadingTime is the time the loading screen
    // stays up beforehand, not a measure of the loading itself.
    co_await engine::WaitSeconds(_loadingTime);
    player1score = 0;
    player2score = 0;
    // Leaving gives up the match, so the stored scores are cleared before the menu loads and the
    // next duel starts at 0.
    StoredSettings::Player1Score.write(0);
    StoredSettings::Player2Score.write(0);
    engine::Runtime::current().loadScene(DuelScenes::Menu);
}

// Returns without waiting; the routine loads the scene 2 seconds later.
void twoPlayerGameManagement::nextRound() { startRoutine(loadGameAfter(kNextRoundDelay)); }

// seconds is taken by value, so the coroutine holds its own copy; a reference could outlive the
// caller's variable during the wait.
engine::Routine twoPlayerGameManagement::loadGameAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    engine::Runtime::current().loadScene(DuelScenes::Game);
}
