/*
 * Moves the level camera after its target and eases its view height frame by frame. awake looks up
 * the camera and the GameManagement, start puts the camera on the target at once, and update then
 * closes a share of the remaining distance. The target has to be set from elsewhere, as
 * GameManagement::followPlayer does; without one, start and update leave position and view alone.
 */
#include "game/campaign/CameraFollow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/campaign/GameManagement.h"
#include "game/common/ObjectNames.h"

using engine::Vec2;

namespace {

const auto cameraFollowRegistration = engine::registerComponent<CameraFollow>("CameraFollow")
                                          .field("moveSpeed", &CameraFollow::moveSpeed)
                                          .field("target", &CameraFollow::target)
                                          .field("gameManagement", &CameraFollow::gameManagement)
                                          .field("zoomout", &CameraFollow::zoomout)
                                          .field("zoomoutint", &CameraFollow::zoomoutint)
                                          .field("lerp", &CameraFollow::lerp)
                                          .field("duration", &CameraFollow::duration);

constexpr float kFollowSpeed = 2.0f;
constexpr float kLookAhead = 5.0f;
constexpr float kBelowTarget = 0.5f;
constexpr float kLeftLimit = -1.0f;
constexpr float kViewHeight = 7.0f;

}  // namespace

void CameraFollow::awake() {
    engine::GameObject* flow = gameObject().runtime().find(ObjectNames::GameManagement);
    gameManagement = flow ? flow->getComponent<GameManagement>() : nullptr;
    camera = getComponent<engine::Camera>();
}

void CameraFollow::start() {
    moveSpeed = kFollowSpeed;
    if (target) {
        const Vec2 t = target->transform().position();
        transform().setPosition({t.x, t.y - kBelowTarget});
    }
}

void CameraFollow::update() {
    if (!target) return;
    const Vec2 t = target->transform().position();
    const float height = zoomout ? float(zoomoutint) : kViewHeight;
    const float dt = engine::Time::deltaTime();
    // Easing applies from the limit rightwards. With moveSpeed 2, a frame of 0.02 s covers 0.04 of
    // the way to the goal; the clamp keeps a long frame from overshooting.
    if (transform().position().x >= kLeftLimit) {
        const Vec2 at = transform().position();
        const Vec2 goal{t.x + kLookAhead, t.y - kBelowTarget};
        transform().setPosition(Vec2::lerp(at, goal, engine::math::clamp(moveSpeed * dt, 0.0f, 1.0f)));
        // The guard avoids a division by zero; with a duration of 0 lerp keeps its value.
        if (duration > 0.0f) lerp += dt / duration;
        if (camera) {
            const float f = engine::math::clamp(lerp, 0.0f, 1.0f);
            camera->orthographicSize += (height - camera->orthographicSize) * f;
        }
    }
    // Tested again because the move above may have crossed the limit. With a target at x = -6,
    // start leaves the camera at -6 and the first update comes straight here: x jumps to -1 and
    // the view takes its full height without easing.
    if (transform().position().x < kLeftLimit) {
        transform().setPosition({kLeftLimit, t.y - kBelowTarget});
        if (camera) camera->orthographicSize = height;
    }
}
