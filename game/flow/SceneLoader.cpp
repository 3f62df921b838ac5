/*
 * Loads the scene whose name is passed to Load; an empty name is logged with the object's path and
 * no load is requested.
 */
#include "game/flow/SceneLoader.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace {
const auto sceneLoaderRegistration = engine::registerComponent<SceneLoader>("SceneLoader").op("Load", &SceneLoader::Load);
}

void SceneLoader::Load(std::string sceneName) {
    if (sceneName.empty()) {
        engine::Log::error("SceneLoader on " + gameObject().path() + ": no scene name given");
        return;
    }
    engine::Runtime::current().loadScene(sceneName);
}
