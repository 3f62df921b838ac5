#pragma once
#include <string>

#include "engine/core/Component.h"

// Lets a button load any scene by name (the menu's and the home screen's
// ways to each other).
class SceneLoader : public engine::Component {
public:
    void Load(std::string sceneName);
};
