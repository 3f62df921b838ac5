/*
 * Runs one campaign level from spawn to exit. awake restores the time scale, spawns the player at
 * the stored checkpoint or the level's start and points the camera at it; start announces the
 * level, dresses the scenery and listens for pause. The other entry points are registered as ops
 * and show the pause, dead and complete canvases, stopping game time with them. Leaving a canvas
 * means continuing, reloading the scene or loading another, and a newly loaded level sets the time
 * scale back to 1 in its awake.
 */
#include "game/campaign/GameManagement.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventStream.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/input/InputSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/campaign/CameraFollow.h"
#include "game/campaign/CampaignScenes.h"
#include "game/campaign/LevelCheckpoint.h"
#include "game/campaign/SceneManagement.h"
#include "game/common/OptionalObject.h"
#include "game/common/StoredSettings.h"
#include "game/health/PlayerHealth.h"

using engine::Vec2;

namespace {

using Self = GameManagement;

const auto gameManagementRegistration = engine::registerComponent<Self>("GameManagement")
                                            .field("trees", &Self::trees)
                                            .field("grasses", &Self::grasses)
                                            .field("rocks", &Self::rocks)
                                            .field("treesprites", &Self::treesprites)
                                            .field("grasssprites", &Self::grasssprites)
                                            .field("rocksprites", &Self::rocksprites)
                                            .field("player", &Self::player)
                                            .field("pausecanvas", &Self::pausecanvas)
                                            .field("deadcanvas", &Self::deadcanvas)
                                            .field("levelcompletecanvas", &Self::levelcompletecanvas)
                                            .field("spawnx", &Self::spawnx)
                                            .field("spawny", &Self::spawny)
                                            .field("camera", &Self::camera)
                                            .field("playerHealth", &Self::playerHealth)
                                            .field("audioSource", &Self::audioSource)
                                            .field("audioSource2", &Self::audioSource2)
                                            .field("audioClip", &Self::audioClip)
                                            .field("backgroundmusic", &Self::backgroundmusic)
                                            .field("currentplayer", &Self::currentplayer)
                                            .field("sceneManagement", &Self::sceneManagement)
                                            .field("spawnparticle", &Self::spawnparticle)
                                            .field("spawnclip", &Self::spawnclip)
                                            .op("pausebutton", &Self::pausebutton)
                                            .op("onpauseınvoke", &Self::onpauseınvoke)
                                            .op("oncontinue", &Self::oncontinue)
                                            .op("ondead", &Self::ondead)
                                            .op("replaybutton", &Self::replaybutton)
                                            .op("mainmenubutton", &Self::mainmenubutton)
                                            .op("nextlevel", &Self::nextlevel)
                                            .op("levelcomplete", &Self::levelcomplete)
                                            .op("lightningsound", &Self::lightningsound);

constexpr std::string_view kPauseAction = "pause";
constexpr std::string_view kCameraObject = "Camera 1";
constexpr std::string_view kSceneManagementObject = "SceneManagement";
// A stored x of 0 means no checkpoint: the level's start.
constexpr float kStartX = -6.0f;
// A stored y of exactly this value means no checkpoint height, and the player spawns at kStartY.
constexpr float kNoStoredY = -4.0f;
constexpr float kStartY = -8.0f;
// The camera follows "Root"'s sixth child, the hand limb.
constexpr int kCameraTargetLimb = 5;
constexpr float kSpawnEffectHeight = 5.0f;
constexpr float kSpawnEffectSeconds = 1.5f;
constexpr float kPauseCanvasDelay = 0.1f;
constexpr float kDyingTimeScale = 0.8f;
constexpr float kDyingSeconds = 1.0f;
constexpr float kCompleteDelay = 0.1f;
constexpr float kThunderDelay = 0.001f;

// A picture from the indices 0 to count - 2 (the last is never drawn; one
// picture alone is always taken) and a scale (s, s) with s in [low, high].
void dress(const std::vector<engine::Ref<engine::SpriteRenderer>>& sprites, const std::vector<engine::Shape>& pictures,
           float low, float high) {
    // Without pictures the index below would have nothing to point at, so the sprites keep their
    // own shapes.
    if (pictures.empty()) return;
    for (const auto& sprite : sprites) {
        if (!sprite) continue;
        // The upper bound is exclusive: five pictures give range(0, 4), indices 0 to 3. The max
        // keeps the range from being empty for a single picture.
        sprite->shape = pictures[size_t(engine::Random::range(0, std::max(1, int(pictures.size()) - 1)))];
        // One factor for both axes keeps the picture's proportions.
        const float s = engine::Random::range(low, high);
        sprite->transform().setLocalScale({s, s});
    }
}

// Shared by the level's start and complete events, so both carry the same keys.
engine::FieldValue levelFields() {
    const engine::Runtime& runtime = engine::Runtime::current();
    return engine::FieldValue::record({{"level", runtime.sceneName()}, {"index", runtime.sceneBuildIndex()}});
}

}  // namespace

void GameManagement::awake() {
    // A level left frozen by a canvas (or paused) starts afresh.
    engine::Time::setTimeScale(1.0f);
    // The spawn comes first because the steps after it read currentplayer. Each of them copes with
    // it being empty, so a level without a player template still loads.
    spawnPlayer();
    followPlayer();
    playerHealth = currentplayer ? currentplayer->getComponent<PlayerHealth>() : nullptr;
    // A player that spawns with less than healthreturn is restored before play begins.
    if (playerHealth && playerHealth->health < playerHealth->healthreturn) playerHealth->reborn();
    if (audioSource) audioSource->playOneShot(spawnclip);
    if (currentplayer) {
        const Vec2 at = currentplayer->transform().position() + Vec2{0.0f, kSpawnEffectHeight};
        if (engine::GameObject* effect = engine::instantiate(spawnparticle, at, 0.0f))
            effect->runtime().destroy(effect, kSpawnEffectSeconds);
    }
}

// The two coordinates are judged separately. A stored pair of 0 and -4 gives the start at (-6,
// -8); any other y is a checkpoint height and is lowered by feetBelowStoredY. spawnx ends up
// holding the x in use, while spawny keeps the stored value rather than the height of the spawn.
void GameManagement::spawnPlayer() {
    spawnx = StoredSettings::lastx.read();
    if (spawnx == 0.0f) spawnx = kStartX;
    spawny = StoredSettings::lasty.read();
    const Vec2 at{spawnx, spawny == kNoStoredY ? kStartY : spawny - LevelCheckpoint::feetBelowStoredY};
    currentplayer = engine::instantiate(player, at, 0.0f);
    if (!currentplayer) {
        engine::Log::error("GameManagement: no player template to spawn");
        return;
    }
    // isCampaignPlayerLimb recognises the player by the name of its top object, so the suffix must
    // be there for touches to count as the player's.
    currentplayer->setName(player.target->root().name + "(Clone)");
}

// Walks from the player to its first child and on to that child's sixth. If the camera or the limb
// is not found, no target is set here, and CameraFollow does nothing without one. This has to
// happen before CameraFollow::start for the camera to begin on the player.
void GameManagement::followPlayer() {
    engine::GameObject* holder = gameObject().runtime().find(kCameraObject);
    camera = holder ? holder->getComponentInChildren<CameraFollow>() : nullptr;
    engine::Transform* rig = currentplayer ? currentplayer->transform().child(0) : nullptr;
    engine::Transform* limb = rig ? rig->child(kCameraTargetLimb) : nullptr;
    if (camera && limb) camera->target = &limb->gameObject();
}

void GameManagement::start() {
    engine::EventStream::emit("levelStart", levelFields());
    if (audioSource2) audioSource2->playOneShot(backgroundmusic);
    dressScenery();
    engine::GameObject* keeper = gameObject().runtime().find(kSceneManagementObject);
    sceneManagement = keeper ? keeper->getComponent<SceneManagement>() : nullptr;
    // nextlevel later loads the nextsceneint of this component, so the index is prepared while the
    // level starts.
    if (sceneManagement) sceneManagement->readynextsceneindex();
    // Player numbers start at 1, and every one of them can pause the level.
    for (int p = 1; p <= engine::InputSystem::kPlayers; ++p)
        engine::InputSystem::current().listen(p, kPauseAction, *this,
                                              [this](const engine::ActionContext& c) { onpause(c); });
}

void GameManagement::dressScenery() {
    dress(trees, treesprites, 0.7f, 1.0f);
    dress(grasses, grasssprites, 0.35f, 1.0f);
    dress(rocks, rocksprites, 0.15f, 0.45f);
}

// Shows the canvas in the same call, unlike onpause, which stops the game first and brings the
// canvas up a moment later.
void GameManagement::pausebutton() {
    OptionalObject::setActive(pausecanvas, true);
    engine::Time::setTimeScale(0.0f);
}

void GameManagement::onpause(const engine::ActionContext& context) {
    // An action reports several phases for one press; reacting to the first alone gives one pause
    // per press.
    if (!context.started()) return;
    engine::Log::info("paused");
    engine::Time::setTimeScale(0.0f);
    startRoutine(showPauseLater());
}

engine::Routine GameManagement::showPauseLater() {
    // onpause has already set the time scale to 0, so the delay is counted in real seconds; one in
    // game time would not run out.
    co_await engine::WaitRealSeconds(kPauseCanvasDelay);
    onpauseınvoke();
}

void GameManagement::onpauseınvoke() { OptionalObject::setActive(pausecanvas, true); }

// Undoes both ways of pausing, since each ends with the canvas shown and the time scale at 0.
void GameManagement::oncontinue() {
    engine::Time::setTimeScale(1.0f);
    OptionalObject::setActive(pausecanvas, false);
}

// Several hits may report the same death. The flag lets the first one through and is not cleared
// here; a replay loads the scene again and gets a new GameManagement.
void GameManagement::ondead() {
    if (dying_) return;
    dying_ = true;
    startRoutine(deaddelay());
}

// Slows the game to 0.8 while the death plays out. Time stops only after the wait, together with
// the canvas.
engine::Routine GameManagement::deaddelay() {
    engine::Time::setTimeScale(kDyingTimeScale);
    co_await engine::WaitSeconds(kDyingSeconds);
    OptionalObject::setActive(deadcanvas, true);
    engine::Time::setTimeScale(0.0f);
}

// Leaves the stored checkpoint in place, so the reloaded level spawns the player there again.
void GameManagement::replaybutton() { engine::Runtime::current().loadScene(engine::Runtime::current().sceneName()); }

void GameManagement::mainmenubutton() { engine::Runtime::current().loadScene(CampaignScenes::StartScene); }

// The stored position belongs to the level being left. Removing it before the load keeps the next
// level from spawning its player at this level's checkpoint.
void GameManagement::nextlevel() {
    StoredSettings::lastx.remove();
    StoredSettings::lasty.remove();
    StoredSettings::backgroundint.remove();
    // The stored values are already gone at this point, even if the load is then refused.
    if (!sceneManagement) {
        engine::Log::error("GameManagement: no SceneManagement knows the next level");
        return;
    }
    engine::Runtime::current().loadScene(sceneManagement->nextsceneint);
}

// Reaching the end repeatedly has no further effect: the event goes out once and a single routine
// shows the canvas.
void GameManagement::levelcomplete() {
    if (completing_) return;
    completing_ = true;
    engine::EventStream::emit("levelComplete", levelFields());
    startRoutine(levelcompletedelay());
}

engine::Routine GameManagement::levelcompletedelay() {
    co_await engine::WaitSeconds(kCompleteDelay);
    OptionalObject::setActive(levelcompletecanvas, true);
    // Stops the level behind the canvas. The canvas buttons still work, since a scene load does
    // not wait on game time.
    engine::Time::setTimeScale(0.0f);
}

void GameManagement::lightningsound() { startRoutine(playThunder()); }

engine::Routine GameManagement::playThunder() {
    co_await engine::WaitSeconds(kThunderDelay);
    // Tested after the wait, right before use, and covers a level that has no thunder clips.
    if (!audioSource || audioClip.empty()) co_return;
    // Drawn as in dress: four clips give range(0, 3), and a single clip gives index 0.
    audioSource->playOneShot(audioClip[size_t(engine::Random::range(0, std::max(1, int(audioClip.size()) - 1)))]);
}
