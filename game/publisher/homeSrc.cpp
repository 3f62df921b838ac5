/*
 * Builds the scene's name from the stored level cut to a whole number: level 4 loads the scene
 * "5".
 */
#include "game/publisher/homeSrc.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Runtime.h"
#include "game/common/StoredSettings.h"

namespace {
const auto homeSrcRegistration = engine::registerComponent<homeSrc>("homeSrc").op("开始游戏", &homeSrc::开始游戏);
}

void homeSrc::开始游戏() {
    engine::Runtime::current().loadScene(std::to_string(int64_t(StoredSettings::Level.read(0)) + 1));
}
