#pragma once
#include "engine/core/Component.h"

// The home screen's start button.
class homeSrc : public engine::Component {
public:
    // Loads the scene named by the stored "Level" plus 1.
    void 开始游戏();
};
