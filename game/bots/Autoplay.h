#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "game/bots/Autopilot.h"
#include "game/bots/FighterWatch.h"
#include "game/bots/MatchReport.h"

namespace engine {
class Button;
class GameObject;
class Runtime;
}  // namespace engine
class twoPlayerGameManagement;

// Plays one-player duels by itself: the autopilot fights for player one
// against the bot, and the menu's one-player button, the next-round and
// the play-again buttons are pressed for it the way a person would, a
// moment after they appear; a round that never ends is left through the
// pause and menu buttons for a new match. It records every round for the
// match report.
//
//   auto autoplay = Autoplay::install(runtime, rounds);
//   while (!autoplay->finished()) runtime.tick(dt);
//   std::fputs(autoplay->report().c_str(), stdout);
class Autoplay : public engine::FrameSystem {
public:
    // Stops after that many rounds, or with rounds <= 0 at the end of the
    // first match won. Takes part in the runtime's frames until destroyed.
    static std::unique_ptr<Autoplay> install(engine::Runtime& runtime, int rounds);
    ~Autoplay() override;
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    bool finished() const { return finished_; }
    std::string report() const { return results_.text(); }
    const MatchReport& results() const { return results_; }

    void beginFrame() override;

private:
    Autoplay(engine::Runtime& runtime, int rounds);

    void onMenu();
    void onArena(twoPlayerGameManagement& flow);
    void startRound(twoPlayerGameManagement& flow);
    void play(const twoPlayerGameManagement& flow);
    void endRound(int winner);
    void afterRound(const twoPlayerGameManagement& flow);
    void matchWon(const engine::GameObject* panel, int winner);
    bool roundsDone() const;
    void giveUpRound();
    void leaveForMenu(const twoPlayerGameManagement& flow);
    bool press(const engine::GameObject* panel, std::string_view button);
    bool pressPath(std::string_view path);
    bool press(engine::Button* button, std::string_view name);
    void finish();
    float since(float start) const;

    engine::Runtime& runtime_;
    int rounds_;
    Autopilot autopilot_;
    MatchReport results_;
    std::array<FighterWatch, 2> sides_;
    engine::Ref<twoPlayerGameManagement> flow_;
    engine::Ref<engine::Button> menuButton_;
    float menuSeenAt_ = 0.0f;
    bool menuPressed_ = false;
    float roundStart_ = 0.0f;
    float roundEnd_ = 0.0f;
    bool roundOver_ = false;
    enum class Leaving { No, Pausing, ToMenu };
    Leaving leaving_ = Leaving::No;
    bool finished_ = false;
};
