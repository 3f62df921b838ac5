/*
 * Turns particle strikes into lasting splats. awake subscribes to the particle system on the same
 * object, and onStrike then clones the template at each reported point, files it under the parent
 * and tints it.
 */
#include "game/combat/ColorSplatParticles.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/data/Content.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

const bool ColorSplatParticles::registered_ = [] {
    engine::registerComponent<ColorSplatParticles>("ColorSplatParticles")
        .field("colorSplatTemplate", &ColorSplatParticles::colorSplatTemplate)
        .field("colorSplatParent", &ColorSplatParticles::colorSplatParent)
        .field("particleSystem", &ColorSplatParticles::particleSystem);
    return true;
}();

void ColorSplatParticles::awake() {
    engine::ParticleSystem* system = getComponent<engine::ParticleSystem>();
    particleSystem = system;
    if (!system) return;
    // The event lives on the particle system, which may outlive this component.
    system->onParticleStrike.addListener([self = engine::Ref<ColorSplatParticles>(this)](engine::GameObject&,
                                                                                         engine::Vec2 point) {
        // The listener holds a Ref, not a bare this, and checks it at every strike, so a strike
        // after the component is gone does nothing.
        if (ColorSplatParticles* splats = self.get()) splats->onStrike(point);
    });
}

void ColorSplatParticles::onStrike(engine::Vec2 point) {
    const engine::ParticleSystem* system = particleSystem.get();
    // The subscription is not removed on disabling, so this check is what stops splats then.
    if (!system || !isActiveAndEnabled()) return;
    engine::GameObject* splat = engine::instantiate(colorSplatTemplate, point, 0.0f);
    if (!splat) return;
    if (engine::GameObject* parent = colorSplatParent.get()) splat->transform().setParent(&parent->transform(), true);
    // Read at strike time, so the splat takes the colour the system has now, not the one it had in
    // awake.
    if (auto* sprite = splat->getComponent<engine::SpriteRenderer>()) sprite->color = system->startColor;
}
