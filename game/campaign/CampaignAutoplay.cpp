/*
 * Runs the campaign unattended as a frame system. beginFrame either presses the new-game button on
 * the start scene or finds the level's GameManagement and lets onLevel act on which canvas is
 * showing: play on, replay after a death or a stall, or move on after completion. Buttons are
 * triggered through their onClick, and the fighter through the autopilot. Results gather in
 * levels_, one record per level, until finish ends the run.
 */
#include "game/campaign/CampaignAutoplay.h"

#include <cstdio>

#include "engine/core/EventStream.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/campaign/CampaignScenes.h"
#include "game/campaign/GameManagement.h"
#include "game/common/ObjectNames.h"
#include "game/health/PlayerHealth.h"

namespace {

constexpr int kPlayerOne = 1;
// A person takes a moment before pressing a button that just appeared.
constexpr float kButtonWait = 0.5f;
// An attempt this long has stalled: pause and play the level again.
constexpr float kAttemptLimit = 150.0f;
constexpr std::string_view kNewGameButton = "NewGameButton";
constexpr std::string_view kReplayButton = "ReplayButton";
constexpr std::string_view kNextButton = "NextButton";
constexpr std::string_view kPauseButton = "LevelCanvas/PauseButton";

// An active object under an inactive parent does not count as shown, and neither does null.
bool shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

}  // namespace

// The caller owns the result while the runtime holds only a plain pointer to it, so the object has
// to be destroyed before the runtime; its destructor takes it off the list.
std::unique_ptr<CampaignAutoplay> CampaignAutoplay::install(engine::Runtime& runtime) {
    std::unique_ptr<CampaignAutoplay> autoplay(new CampaignAutoplay(runtime));
    runtime.addSystem(autoplay.get());
    return autoplay;
}

// Whether the whole campaign is played is settled here, from the scene loaded at this moment, so
// the first scene must be in place before install is called.
CampaignAutoplay::CampaignAutoplay(engine::Runtime& runtime)
    : runtime_(runtime), wholeCampaign_(runtime.sceneName() == CampaignScenes::StartScene), autopilot_(kPlayerOne) {}

CampaignAutoplay::~CampaignAutoplay() {
    autopilot_.release();
    runtime_.removeSystem(this);
}

void CampaignAutoplay::beginFrame() {
    if (finished_) return;
    if (runtime_.sceneName() == CampaignScenes::StartScene) return onStartScene();
    // A replay or the next level is a new load: the old flow reads empty.
    if (!flow_) {
        engine::GameObject* manager = runtime_.find(ObjectNames::GameManagement);
        flow_ = manager ? manager->getComponent<GameManagement>() : nullptr;
        if (!flow_) {
            engine::Log::error("autoplay: scene '" + runtime_.sceneName() + "' is no campaign level; stopping");
            return finish();
        }
        beginLevel();
    }
    onLevel(*flow_);
}

void CampaignAutoplay::onStartScene() {
    engine::GameObject* button = runtime_.find(kNewGameButton);
    if (!button) {
        engine::Log::error("autoplay: the start scene has no '" + std::string(kNewGameButton) + "'; stopping");
        return finish();
    }
    // Unscaled time keeps counting when the time scale is 0.
    waited_ += engine::Time::unscaledDeltaTime();
    if (waited_ < kButtonWait) return;
    waited_ = 0.0f;
    if (auto* press = button->getComponent<engine::Button>()) press->onClick.invoke();
}

// A replay after a death or a stall finds its unfinished record and keeps it, along with
// levelStart_. Two deaths on level "3" thus give one record with deaths = 2 and a time that spans
// all three attempts. The per-attempt state below is reset on every load.
void CampaignAutoplay::beginLevel() {
    const std::string& name = runtime_.sceneName();
    if (levels_.empty() || levels_.back().finished || levels_.back().name != name) {
        levels_.push_back({name, 0.0f, 0, false});
        levelStart_ = engine::Time::time();
    }
    attemptStart_ = engine::Time::time();
    waited_ = 0.0f;
    deathCounted_ = false;
    pausing_ = false;
}

// The order of the checks decides: completion wins over the dead canvas, and both win over a
// pending pause. The fighter is driven only when none of them applies.
void CampaignAutoplay::onLevel(GameManagement& flow) {
    if (shown(flow.levelcompletecanvas.get())) return completed(flow);
    if (shown(flow.deadcanvas.get())) {
        died();
        pressLater(flow.deadcanvas.get(), kReplayButton);
        return;
    }
    if (pausing_) {
        pressLater(flow.pausecanvas.get(), kReplayButton);
        return;
    }
    engine::GameObject* player = flow.currentplayer.get();
    // Between the loss of the last health and the dead canvas the controls are let go. A player
    // without a PlayerHealth is treated as alive.
    const PlayerHealth* health = player ? player->getComponent<PlayerHealth>() : nullptr;
    if (player && (!health || health->health > 0.0f)) autopilot_.drive(*player);
    else autopilot_.release();
    if (engine::Time::time() - attemptStart_ > kAttemptLimit) giveUpAttempt(flow);
}

void CampaignAutoplay::died() {
    autopilot_.release();
    // onLevel calls this on every frame the dead canvas shows, so the flag keeps one death from
    // being counted repeatedly.
    if (deathCounted_) return;
    deathCounted_ = true;
    ++levels_.back().deaths;
}

void CampaignAutoplay::completed(const GameManagement& flow) {
    autopilot_.release();
    Level& level = levels_.back();
    // Also reached on each frame the canvas shows; the record is closed and the event emitted only
    // the first time.
    if (!level.finished) {
        level.finished = true;
        level.seconds = engine::Time::time() - levelStart_;
        engine::EventStream::emit("autoplayLevel", engine::FieldValue::record({{"level", level.name},
                                                                               {"seconds", level.seconds},
                                                                               {"deaths", level.deaths}}));
    }
    // A run from the start scene goes on after level 15 (15 < 16) and ends after 16. A run started
    // on a level ends with that level.
    const bool more = wholeCampaign_ && runtime_.sceneBuildIndex() < CampaignScenes::LastLevel;
    if (!more) return finish();
    pressLater(flow.levelcompletecanvas.get(), kNextButton);
}

// As a person would with a level gone wrong: pause, and play it again.
void CampaignAutoplay::giveUpAttempt(const GameManagement&) {
    autopilot_.release();
    engine::Log::info("autoplay: the level attempt stalled; playing it again");
    // A stalled attempt is entered as a death in the report.
    ++levels_.back().deaths;
    // From the next frame onLevel waits for the pause canvas and presses its replay button;
    // beginLevel clears the flag after the reload.
    pausing_ = true;
    engine::GameObject* pause = runtime_.find(kPauseButton);
    engine::Button* button = pause ? pause->getComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::error("autoplay: no '" + std::string(kPauseButton) + "' button to press; stopping");
        return finish();
    }
    button->onClick.invoke();
}

// Presses a button of a shown canvas once it has shown for a moment.
bool CampaignAutoplay::pressLater(const engine::GameObject* canvas, std::string_view name) {
    // The callers come here every frame, and the wait adds up across calls. It has to be unscaled
    // time, because the canvases stop game time while they show.
    waited_ += engine::Time::unscaledDeltaTime();
    if (waited_ < kButtonWait) return false;
    // Starting over gives a press that has no effect another full wait before the next one.
    waited_ = 0.0f;
    engine::Transform* t = shown(canvas) ? canvas->transform().find(name) : nullptr;
    engine::Button* button = t ? t->gameObject().getComponent<engine::Button>() : nullptr;
    if (!button || !button->interactable) {
        engine::Log::error("autoplay: no '" + std::string(name) + "' button to press; stopping");
        finish();
        return false;
    }
    button->onClick.invoke();
    return true;
}

std::string CampaignAutoplay::report() const {
    std::string out = "campaign autoplay\n";
    // snprintf cuts a longer line to fit, so an unusually long scene name cannot overrun the
    // buffer. Level "3" reads "level 3   finished in    42.5 s, 1 death".
    char line[96];
    for (const Level& level : levels_) {
        if (level.finished)
            std::snprintf(line, sizeof line, "  level %-3s finished in %7.1f s, %d death%s\n", level.name.c_str(),
                          double(level.seconds), level.deaths, level.deaths == 1 ? "" : "s");
        else
            std::snprintf(line, sizeof line, "  level %-3s not finished, %d death%s\n", level.name.c_str(),
                          level.deaths, level.deaths == 1 ? "" : "s");
        out += line;
    }
    return out;
}

// Final: beginFrame returns at once from here on, while levels and report stay readable.
void CampaignAutoplay::finish() {
    autopilot_.release();
    finished_ = true;
}
