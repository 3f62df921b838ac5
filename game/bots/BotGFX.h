#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class PathMover;
}

// Mirrors its object to face where a path mover wants to go: mirrored
// while the desired horizontal speed is 0.01 or more (heading right),
// plain at -0.01 or less, unchanged in between.
class BotGFX : public engine::Component {
public:
    engine::Ref<engine::PathMover> aiPAth;

    void update() override;

private:
    static const bool registered_;
};
