/*
 * Starts or resumes the campaign from the menu and works out which level follows the current one.
 * Both buttons drop the stored checkpoint before loading a scene. The static isnull lets one
 * instance survive scene loads, so its nextsceneint carries over.
 */
#include "game/campaign/SceneManagement.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "game/campaign/CampaignScenes.h"
#include "game/common/StoredSettings.h"

namespace {

const auto sceneManagementRegistration = engine::registerComponent<SceneManagement>("SceneManagement")
                                             .field("nextsceneint", &SceneManagement::nextsceneint)
                                             .field("PlayerController1", &SceneManagement::PlayerController1)
                                             .op("newgamebutton", &SceneManagement::newgamebutton)
                                             .op("loadbutton", &SceneManagement::loadbutton)
                                             .op("readynextsceneindex", &SceneManagement::readynextsceneindex);

// One past the last level wraps to the first (the last level never gets here).
constexpr int kWrapIndex = 20;

// The stored position belongs to the level where it was reached. Left in place, it would decide
// the spawn in the scene loaded next.
void forgetSpawn() {
    StoredSettings::lastx.remove();
    StoredSettings::lasty.remove();
}

}  // namespace

void SceneManagement::awake() {
    // The flag is shared by all instances, so a later one returns here and is not kept across
    // loads.
    if (!isnull) return;
    isnull = false;
    gameObject().runtime().keepAcrossLoads(&gameObject());
}

void SceneManagement::start() {
    if (PlayerController1) PlayerController1->setActive(false);
}

void SceneManagement::newgamebutton() {
    forgetSpawn();
    engine::Runtime::current().loadScene(CampaignScenes::FirstLevel);
}

void SceneManagement::loadbutton() {
    forgetSpawn();
    const bool stored = StoredSettings::lastscene.exists();
    // With no stored progress, loading acts like a new game.
    engine::Runtime::current().loadScene(stored ? StoredSettings::lastscene.read() : CampaignScenes::FirstLevel);
}

void SceneManagement::readynextsceneindex() {
    if (nextsceneint == CampaignScenes::LastLevel) return;
    const int current = engine::Runtime::current().sceneBuildIndex();
    nextsceneint = current + 1;
    // Stores the level being played, not the next: at build index 7, nextsceneint is 8 and 7 is
    // stored, so loadbutton returns to 7.
    StoredSettings::lastscene.write(current);
    if (nextsceneint == kWrapIndex) nextsceneint = CampaignScenes::FirstLevel;
}
