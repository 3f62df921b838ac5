/*
 * Runs a series of duels from the runtime's frame calls, choosing each step from the scene name
 * and a few flags. In the menu it waits and presses the one-player button; in the arena it finds
 * the flow component, sets up both watchers, fights, records the round and presses the button that
 * leads on. The reference to the flow ties this together: once it reads empty, the next arena
 * frame that finds a flow starts a new round. A missing button ends the run through finish, after
 * which frames do nothing.
 */
#include "game/bots/Autoplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/bots/BotBrainSwitch.h"
#include "game/common/DuelScenes.h"
#include "game/common/ObjectNames.h"
#include "game/flow/twoPlayerGameManagement.h"

namespace {

constexpr int kPlayerOne = 1;
constexpr int kSideOne = 0;
constexpr int kSideTwo = 1;
// A person takes a moment before pressing a button that just appeared;
// the winner panel shows 1 s after the deciding death.
constexpr float kMenuWait = 0.5f;
// Counted from the end of the round, not from the panel, so about 0.5 s is left after the panel
// shows.
constexpr float kPanelWait = 1.5f;
// A round this long has stalled.
constexpr float kRoundLimit = 240.0f;
constexpr std::string_view kOnePlayerButton = "OnePlayerButton";
constexpr std::string_view kNextRoundButton = "NextRoundButton";
constexpr std::string_view kPlayAgainButton = "PlayAgainButton";
constexpr std::string_view kPauseButton = "MainCanvas/PauseButton";
constexpr std::string_view kMenuButton = "MenuButton";

bool shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

// The constructor is private, hence the plain new. The runtime is handed a bare pointer while the
// caller owns the object, so the destructor has to take it out again, and the runtime must outlive
// it.
std::unique_ptr<Autoplay> Autoplay::install(engine::Runtime& runtime, int rounds) {
    std::unique_ptr<Autoplay> autoplay(new Autoplay(runtime, rounds));
    runtime.addSystem(autoplay.get());
    return autoplay;
}

Autoplay::Autoplay(engine::Runtime& runtime, int rounds)
    : runtime_(runtime),
      rounds_(rounds),
      autopilot_(kPlayerOne),
      results_({std::string(ObjectNames::Player1), std::string(ObjectNames::Bot)}) {}

Autoplay::~Autoplay() {
    autopilot_.release();
    runtime_.removeSystem(this);
}

float Autoplay::since(float start) const { return engine::Time::time() - start; }

void Autoplay::beginFrame() {
    if (finished_) return;
    if (runtime_.sceneName() == DuelScenes::Menu) return onMenu();
    // A new round is a new load of the arena: the old flow reads empty.
    if (!flow_) {
        // The manager may not be found yet; the lookup is then repeated next frame and nothing is
        // played until it succeeds.
        engine::GameObject* manager = runtime_.find(ObjectNames::GameManagement);
        flow_ = manager ? manager->getComponent<twoPlayerGameManagement>() : nullptr;
        if (flow_) startRound(*flow_);
    }
    if (flow_) onArena(*flow_);
}

void Autoplay::onMenu() {
    // Forgetting the flow here makes the next arena frame start a round afresh.
    flow_.reset();
    // The button is looked up again whenever the reference is empty, which also restarts the wait
    // and allows one new press.
    if (!menuButton_) {
        engine::GameObject* object = runtime_.find(kOnePlayerButton);
        menuButton_ = object ? object->getComponent<engine::Button>() : nullptr;
        if (!menuButton_) {
            engine::Log::error("autoplay: the menu has no '" + std::string(kOnePlayerButton) + "' button; stopping");
            return finish();
        }
        menuSeenAt_ = engine::Time::time();
        menuPressed_ = false;
    }
    // The pressed flag keeps later menu frames from invoking the button again while the arena has
    // not yet taken over.
    if (menuPressed_ || since(menuSeenAt_) < kMenuWait || !menuButton_->interactable) return;
    menuPressed_ = true;
    menuButton_->onClick.invoke();
}

// Resets the per-round state and points both watchers at the new fighters, since those of the
// previous round went with their scene.
void Autoplay::startRound(twoPlayerGameManagement& flow) {
    leaving_ = Leaving::No;
    roundStart_ = engine::Time::time();
    roundOver_ = false;
    sides_[kSideOne].watch(runtime_.find(ObjectNames::Player1));
    sides_[kSideTwo].watch(runtime_.find(flow.twoplayermode ? ObjectNames::Player2 : ObjectNames::Bot));
    if (!flow.twoplayermode && sides_[kSideTwo].fighter())
        results_.setBotBrain(std::string(BotBrainSwitch::runningBrain(*sides_[kSideTwo].fighter())));
}

// Leaving comes first, then the finished round, so neither fights on. The deaths are read after
// play, which lets the watchers take in the deciding hit before endRound copies their counts. If
// both fighters are dead, player one's death is tested first and side two wins. The time limit
// comes last: a round decided in that same frame still counts.
void Autoplay::onArena(twoPlayerGameManagement& flow) {
    if (leaving_ != Leaving::No) return leaveForMenu(flow);
    if (roundOver_) return afterRound(flow);
    play(flow);
    if (flow.p1die || flow.p2die) return endRound(flow.p1die ? kSideTwo : kSideOne);
    if (since(roundStart_) > kRoundLimit) giveUpRound();
}

// A round nobody can end (a fighter caught where the other cannot reach
// it): as a person would, pause, go back to the menu and start afresh.
void Autoplay::giveUpRound() {
    autopilot_.release();
    engine::Log::info("autoplay: the round did not end; starting a new match from the menu");
    // The stalled round goes into the match entry and not into the list of rounds, so it does not
    // use up any of the requested rounds.
    results_.abandonMatch(since(roundStart_));
    leaving_ = Leaving::Pausing;
    if (!pressPath(kPauseButton)) finish();
}

// The menu button once the pause panel shows; then nothing until the menu loads.
void Autoplay::leaveForMenu(const twoPlayerGameManagement& flow) {
    if (leaving_ != Leaving::Pausing || !shown(flow.pausepanel.get())) return;
    // Set before the press, so the menu button is pressed once however many frames pass before the
    // scene changes.
    leaving_ = Leaving::ToMenu;
    if (!press(flow.pausepanel.get(), kMenuButton)) finish();
}

void Autoplay::play(const twoPlayerGameManagement& flow) {
    // Looking happens even when the autopilot may not play, so shots and hits in such frames are
    // still counted.
    for (FighterWatch& side : sides_) side.look();
    engine::GameObject* me = sides_[kSideOne].fighter();
    if (!me || flow.whatplayer != 1) return autopilot_.release();
    autopilot_.drive(*me, sides_[kSideTwo].fighter());
}

void Autoplay::endRound(int winner) {
    autopilot_.release();
    MatchReport::Round round;
    round.winner = winner;
    round.seconds = since(roundStart_);
    for (int s = 0; s < 2; ++s) {
        round.shots[size_t(s)] = sides_[size_t(s)].shots();
        // A side's hits are the ones the other side took: side 0 gets the count of side 1, and the
        // reverse.
        round.hits[size_t(s)] = sides_[size_t(1 - s)].hitsTaken();
    }
    results_.addRound(round);
    roundOver_ = true;
    roundEnd_ = engine::Time::time();
}

// The winner panels are checked before the round count, so a match decided by the last requested
// round is still recorded. If no panel is shown, press finds no button and the run stops.
void Autoplay::afterRound(const twoPlayerGameManagement& flow) {
    if (since(roundEnd_) < kPanelWait) return;
    if (shown(flow.winner1panel.get())) return matchWon(flow.winner1panel.get(), kSideOne);
    if (shown(flow.winner2panel.get())) return matchWon(flow.winner2panel.get(), kSideTwo);
    if (roundsDone()) return finish();
    const engine::GameObject* panel = shown(flow.p1deadPanel.get()) ? flow.p1deadPanel.get() : flow.p2deadPanel.get();
    if (!press(panel, kNextRoundButton)) finish();
}

void Autoplay::matchWon(const engine::GameObject* panel, int winner) {
    results_.addMatch(winner);
    // The tests run left to right, so play-again is pressed just when the run goes on.
    if (rounds_ <= 0 || roundsDone() || !press(panel, kPlayAgainButton)) finish();
}

// With rounds_ at 5 this turns true once the fifth round is recorded; at 0 or less it stays false
// and matchWon ends the run.
bool Autoplay::roundsDone() const { return rounds_ > 0 && int(results_.rounds().size()) >= rounds_; }

// Presses a button of a shown panel, or one found by its path; false (with
// an error line) when it is missing, as the run could not go on.
bool Autoplay::press(const engine::GameObject* panel, std::string_view name) {
    engine::Transform* t = shown(panel) ? panel->transform().find(name) : nullptr;
    return press(t ? t->gameObject().getComponent<engine::Button>() : nullptr, name);
}

bool Autoplay::pressPath(std::string_view path) {
    engine::GameObject* object = runtime_.find(path);
    return press(object ? object->getComponent<engine::Button>() : nullptr, path);
}

bool Autoplay::press(engine::Button* button, std::string_view name) {
    // A button that is there but not interactable counts as missing.
    if (!button || !button->interactable) {
        engine::Log::error("autoplay: no '" + std::string(name) + "' button to press; stopping");
        return false;
    }
    button->onClick.invoke();
    return true;
}

void Autoplay::finish() {
    autopilot_.release();
    finished_ = true;
}
