#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Raises its event once when its scene opens (the first frame), so a
// scene can call operations at that moment (the arena's StartGame).
class SceneOpenEvent : public engine::Component {
public:
    engine::Event<> onOpen;

    void start() override;
};
