/*
 * Sets a rock at a random tilt and lets its collisions drive the rest: a touch changes its
 * gravity, and the other object's tag decides on a sound or a layer switch. That switch is shared
 * by all rocks, so one landing affects the others, and a rock starting later turns it back on.
 */
#include "game/hazards/FloatingRock.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/Layers.h"
#include "game/common/Tags.h"

const bool FloatingRock::registered_ = [] {
    engine::registerComponent<FloatingRock>("FloatingRock")
        .field("audioSource", &FloatingRock::audioSource)
        .field("audioClips", &FloatingRock::audioClips);
    return true;
}();

void FloatingRock::start() {
    // The upper bound is left out, so the tilt is a whole number from -35 to 34.
    transform().setRotation(float(engine::Random::range(-35, 35)));
    audioSource = getComponent<engine::AudioSource>();
    collideWithMovingHazards(true);
}

void FloatingRock::collideWithMovingHazards(bool collide) {
    // The engine asks what to ignore, hence the negation; both physics worlds are kept in step.
    engine::Physics2D::ignoreLayerCollision(Layers::FloatingRock, Layers::HazardB, !collide);
    engine::Physics3D::ignoreLayerCollision(Layers::FloatingRock, Layers::HazardB, !collide);
}

void FloatingRock::onCollisionEnter2D(const engine::Collision2D& contact) {
    if (engine::Rigidbody2D* body = getComponent<engine::Rigidbody2D>()) body->setGravityScale(kTouchedGravityScale);
    const engine::GameObject& other = contact.gameObject();
    if (other.compareTag(Tags::Player)) knock();
    if (other.compareTag(Tags::Environment)) collideWithMovingHazards(false);
}

// The last clip is never drawn.
void FloatingRock::knock() {
    engine::AudioSource* source = audioSource.get();
    // Two clips are the least that plays: with three, the draw gives index 0 or 1, and a single
    // clip stays silent.
    if (!source || audioClips.size() < 2) return;
    source->playOneShot(audioClips[size_t(engine::Random::range(0, int(audioClips.size()) - 1))]);
}
