#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}
class GameManagement;

// The level camera: looks five units ahead of its target (the spawned
// player), never left of x = -1, and eases its view height (the camera's
// orthographic size) to the normal or the zoomed-out framing.
class CameraFollow : public engine::Component {
public:
    float moveSpeed = 0.0f;
    engine::Ref<engine::GameObject> target;
    engine::Ref<GameManagement> gameManagement;
    bool zoomout = false;

private:
    engine::Ref<engine::Camera> camera;

public:
    int zoomoutint = 0;
    // Progress of the view-height easing; grows without bound.
    float lerp = 0.0f;
    // Seconds for the view-height easing to complete.
    float duration = 1.0f;

    void awake() override;
    void start() override;
    void update() override;
};
