/*
 * Scales the control on pointer events and plays a sound on release. Exit, press, release and
 * disable all compute from the scale read in awake(), so repeated presses do not add up.
 */
#include "game/flow/hoverbutton.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"

namespace {

const auto hoverbuttonRegistration = engine::registerComponent<hoverbutton>("hoverbutton").field("clickoffsound", &hoverbutton::clickoffsound);

// Both are factors: with a resting scale of 2, a press gives 1.9 and a release 2.1.
constexpr float kGrow = 1.05f;
constexpr float kShrink = 0.95f;

}  // namespace

void hoverbutton::awake() {
    const engine::Vec2 scale = transform().localScale();
    resetvector = {scale.x, scale.y, 1.0f};
}

void hoverbutton::onDisable() { scaleFromRest(1.0f); }

void hoverbutton::scaleFromRest(float factor) { transform().setLocalScale({resetvector.x * factor, resetvector.y * factor}); }

void hoverbutton::onPointerEnter(const engine::PointerEvent&) {
    transform().setLocalScale(transform().localScale() * kGrow);
}

void hoverbutton::onPointerExit(const engine::PointerEvent&) { scaleFromRest(1.0f); }

void hoverbutton::onPointerDown(const engine::PointerEvent&) { scaleFromRest(kShrink); }

void hoverbutton::onPointerUp(const engine::PointerEvent&) {
    // A release goes to the hover size rather than to rest; the pointer's exit brings the resting
    // scale back.
    scaleFromRest(kGrow);
    if (clickoffsound) clickoffsound->play();
}
