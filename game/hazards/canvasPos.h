#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Keeps its object (a floating sign or canvas) on a target's position.
class canvasPos : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

    void update() override;

private:
    static const bool registered_;
};
