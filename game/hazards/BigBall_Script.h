#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody2D;
}

// A big ball pushed to the left by a steady force added every frame, so it
// rolls faster the higher the frame rate.
class BigBall_Script : public engine::Component {
private:
    engine::Ref<engine::Rigidbody2D> _ballRigid;
    float _forceFloat = 0.0f;

public:
    void update() override;

private:
    static const bool registered_;
};
