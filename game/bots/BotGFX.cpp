/*
 * Sets the whole local scale, not just its sign, so any other size given to this object is lost as
 * soon as the mover heads sideways.
 */
#include "game/bots/BotGFX.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathMover.h"

namespace {

// Keeps the facing steady while the speed hovers around zero.
constexpr float kDeadBand = 0.01f;

}  // namespace

const bool BotGFX::registered_ = [] {
    engine::registerComponent<BotGFX>("BotGFX").field("aiPAth", &BotGFX::aiPAth);
    return true;
}();

void BotGFX::update() {
    if (!aiPAth) return;
    const float vx = aiPAth->desiredVelocity().x;
    if (vx >= kDeadBand) transform().setLocalScale({-1.0f, 1.0f});
    else if (vx <= -kDeadBand) transform().setLocalScale({1.0f, 1.0f});
}
