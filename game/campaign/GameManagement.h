#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"
#include "engine/input/ActionContext.h"
#include "engine/render/Shape.h"
#include "game/health/CampaignFlow.h"

namespace engine {
class AudioSource;
class SpriteRenderer;
}  // namespace engine
class CameraFollow;
class PlayerHealth;
class SceneManagement;

// One campaign level: spawns the player where the stored checkpoint says,
// dresses the scenery, readies the next level's index, and serves pause,
// death, replay, next-level and menu. A level is one load of its scene.
class GameManagement : public CampaignFlow {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> trees;
    std::vector<engine::Ref<engine::SpriteRenderer>> grasses;
    std::vector<engine::Ref<engine::SpriteRenderer>> rocks;
    std::vector<engine::Shape> treesprites;
    std::vector<engine::Shape> grasssprites;
    std::vector<engine::Shape> rocksprites;
    engine::TemplateRef player;
    engine::Ref<engine::GameObject> pausecanvas;
    engine::Ref<engine::GameObject> deadcanvas;
    engine::Ref<engine::GameObject> levelcompletecanvas;
    float spawnx = 0.0f;
    float spawny = 0.0f;
    engine::Ref<CameraFollow> camera;
    engine::Ref<PlayerHealth> playerHealth;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> audioSource2;
    std::vector<std::string> audioClip;
    std::string backgroundmusic;
    engine::Ref<engine::GameObject> currentplayer;
    engine::Ref<SceneManagement> sceneManagement;
    engine::TemplateRef spawnparticle;
    std::string spawnclip;

    void pausebutton();
    // The pause input: freezes at once, shows the canvas a moment later.
    void onpause(const engine::ActionContext& context);
    void onpauseınvoke();
    void oncontinue();
    void ondead();
    void replaybutton();
    void mainmenubutton();
    void nextlevel();
    void levelcomplete();
    void lightningsound();

    void awake() override;
    void start() override;

private:
    void spawnPlayer();
    void followPlayer();
    void dressScenery();
    engine::Routine deaddelay();
    engine::Routine levelcompletedelay();
    engine::Routine showPauseLater();
    engine::Routine playThunder();

    bool dying_ = false;
    bool completing_ = false;
};
