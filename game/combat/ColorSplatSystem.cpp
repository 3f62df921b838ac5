/*
 * Answers limb contacts with particle bursts coloured like the limb's sprite. The paint handlers
 * go through placeBurst, which asks burstOf for the burst of that colour and moves it to the
 * contact; burstOf calls makeBurst only when no live one is listed. Bursts are shared per colour,
 * so a new hit moves the burst an earlier hit used. rockcol stands apart and only drives the enemy
 * brain.
 */
#include "game/combat/ColorSplatSystem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/Content.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/ColorSplatParticles.h"
#include "game/combat/ContactPoint.h"
#include "game/common/Tags.h"
#include "game/common/LevelEnemyBrain.h"
#include "game/ragdoll/RagdollLimb.h"

namespace {

// The playing burst emits from a point this far (at most, each way) from the hit.
constexpr float kEmitterScatter = 0.5f;

bool struckByShot(const engine::GameObject& other) {
    return other.compareTag(Tags::Bullet) || other.compareTag(Tags::dagger);
}

}  // namespace

const bool ColorSplatSystem::registered_ = [] {
    engine::registerComponent<ColorSplatSystem>("ColorSplatSystem")
        .field("hitParticleSystemTemplate", &ColorSplatSystem::hitParticleSystemTemplate)
        .listener("doColorSplat", &ColorSplatSystem::doColorSplat)
        .listener("doSplat", &ColorSplatSystem::doSplat)
        .listener("rockcol", &ColorSplatSystem::rockcol)
        .state([](const ColorSplatSystem& s) { return engine::FieldValue::record({{"bursts", int(s.burstCount())}}); });
    return true;
}();

void ColorSplatSystem::doColorSplat(RagdollLimb& limb, const engine::Collision2D& contact) {
    const engine::GameObject& other = contact.gameObject();
    if (struckByShot(other)) {
        if (engine::ParticleSystem* burst = placeBurst(limb, contact)) {
            burst->play();
            const engine::Vec2 at = burst->transform().position();
            // The scatter is applied around the placed position, after play. A hit at (4, 2)
            // leaves the emitter between 3.5 and 4.5 in x and between 1.5 and 2.5 in y.
            burst->transform().setPosition({at.x + engine::Random::range(-kEmitterScatter, kEmitterScatter),
                                            at.y + engine::Random::range(-kEmitterScatter, kEmitterScatter)});
        }
    }
    if (other.compareTag(Tags::Environment)) placeBurst(limb, contact);
}

void ColorSplatSystem::doSplat(RagdollLimb& limb, const engine::Collision2D& contact) { placeBurst(limb, contact); }

void ColorSplatSystem::rockcol(RagdollLimb&, const engine::Collision2D& contact) {
    if (!contact.gameObject().compareTag(Tags::Rock)) return;
    const engine::Transform* parent = transform().parent();
    // The brain is sought on the parent of this object, not through the limb passed in. Without
    // one, the rock has no effect beyond the log line.
    if (LevelEnemyBrain* brain = parent ? parent->gameObject().getComponent<LevelEnemyBrain>() : nullptr) brain->jump();
    engine::Log::info("jumpie");
}

engine::ParticleSystem* ColorSplatSystem::placeBurst(const RagdollLimb& limb, const engine::Collision2D& contact) {
    const engine::SpriteRenderer* sprite = limb.getComponent<engine::SpriteRenderer>();
    if (!sprite) return nullptr;
    // The limb's current sprite colour is the key, so a limb that is recoloured later gets another
    // burst.
    engine::ParticleSystem* burst = burstOf(sprite->color);
    if (!burst) return nullptr;
    burst->transform().setPositionAndRotation(CombatContact::firstPoint(contact), contact.transform().rotation());
    return burst;
}

engine::ParticleSystem* ColorSplatSystem::burstOf(const engine::Color& color) {
    engine::ParticleSystem* burst = nullptr;
    for (const ColorBurst& entry : systems) {
        // The match is exact, so even a slightly different shade gets its own burst. An entry
        // whose burst has been destroyed yields null and leads to a new one.
        if (entry.color == color) burst = entry.burst.get();
    }
    if (!burst) burst = makeBurst(color);
    // Set on reuse as well as on creation, because ColorSplatParticles reads startColor to tint
    // the splats.
    if (burst) burst->startColor = color;
    return burst;
}

engine::ParticleSystem* ColorSplatSystem::makeBurst(const engine::Color& color) {
    engine::GameObject* clone = engine::instantiate(hitParticleSystemTemplate, transform().position(), 0.0f);
    engine::ParticleSystem* burst = clone ? clone->getComponent<engine::ParticleSystem>() : nullptr;
    if (!burst) {
        // A clone without a particle system is of no use here and would otherwise stay in the
        // scene.
        if (clone) clone->runtime().destroy(clone);
        return nullptr;
    }
    // Fills the parent only where the template left it empty, so a parent set there wins.
    if (ColorSplatParticles* splats = clone->getComponent<ColorSplatParticles>(); splats && !splats->colorSplatParent)
        splats->colorSplatParent = &gameObject();
    // Dropping dead entries before adding keeps at most one entry per colour and keeps burstCount
    // from growing with bursts that are gone.
    std::erase_if(systems, [](const ColorBurst& entry) { return !entry.burst; });
    systems.push_back({color, burst});
    return burst;
}
