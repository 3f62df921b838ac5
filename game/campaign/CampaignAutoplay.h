#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Object.h"
#include "game/campaign/CampaignAutopilot.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class GameManagement;

// Plays the campaign by itself: the autopilot plays each level, and the
// start scene's new-game button, the dead canvas's replay button and the
// complete canvas's next-level button are pressed for it a moment after
// they show, as a person would. Started on a level it stops when that
// level is complete; started on the start scene it plays every level.
//
//   auto autoplay = CampaignAutoplay::install(runtime);
//   while (!autoplay->finished()) runtime.tick(dt);
//   std::fputs(autoplay->report().c_str(), stdout);
class CampaignAutoplay : public engine::FrameSystem {
public:
    struct Level {
        std::string name;
        float seconds = 0.0f;
        int deaths = 0;
        bool finished = false;
    };

    static std::unique_ptr<CampaignAutoplay> install(engine::Runtime& runtime);
    ~CampaignAutoplay() override;
    CampaignAutoplay(const CampaignAutoplay&) = delete;
    CampaignAutoplay& operator=(const CampaignAutoplay&) = delete;

    bool finished() const { return finished_; }
    const std::vector<Level>& levels() const { return levels_; }
    // One line per level played: its time to finish and its deaths.
    std::string report() const;

    void beginFrame() override;

private:
    explicit CampaignAutoplay(engine::Runtime& runtime);

    void onStartScene();
    void onLevel(GameManagement& flow);
    void beginLevel();
    void died();
    void completed(const GameManagement& flow);
    void giveUpAttempt(const GameManagement& flow);
    bool pressLater(const engine::GameObject* canvas, std::string_view button);
    void finish();

    engine::Runtime& runtime_;
    bool wholeCampaign_ = false;
    CampaignAutopilot autopilot_;
    std::vector<Level> levels_;
    engine::Ref<GameManagement> flow_;
    float levelStart_ = 0.0f;
    float attemptStart_ = 0.0f;
    // Real seconds a shown canvas or button has waited for its press.
    float waited_ = 0.0f;
    bool deathCounted_ = false;
    bool pausing_ = false;
    bool finished_ = false;
};
