#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/data/Template.h"
#include "game/health/SplatPainter.h"

namespace engine {
class ParticleSystem;
struct Collision2D;
}  // namespace engine
class RagdollLimb;

// Paints hits in the colour of the limb that was hit: a bullet or blade
// contact places the particle burst of that colour at the contact point
// and plays it; its particles leave splats where they strike scenery. One
// burst is made per colour met and moved and replayed at every later hit,
// so a scene never holds more bursts than its fighters have limb colours.
// Splats gather under this object unless the burst template names another
// parent.
class ColorSplatSystem : public SplatPainter {
public:
    engine::TemplateRef hitParticleSystemTemplate;

    // The hit splash: a bullet or blade plays the burst at the contact (it
    // then emits from a point near it); scenery only moves the burst there.
    void doColorSplat(RagdollLimb& limb, const engine::Collision2D& contact) override;
    // Places the burst of the limb's colour at the contact without playing it.
    void doSplat(RagdollLimb& limb, const engine::Collision2D& contact);
    // A rock striking the limb makes the level enemy brain above jump.
    void rockcol(RagdollLimb& limb, const engine::Collision2D& contact);

    size_t burstCount() const { return systems.size(); }

private:
    static const bool registered_;

    struct ColorBurst {
        engine::Color color;
        engine::Ref<engine::ParticleSystem> burst;
    };

    // The burst of exactly this colour, made on first use; null when the
    // template cannot be cloned.
    engine::ParticleSystem* burstOf(const engine::Color& color);
    engine::ParticleSystem* makeBurst(const engine::Color& color);
    // The burst of the limb's colour placed at the contact, turned like the
    // object that struck; null when the limb has no sprite.
    engine::ParticleSystem* placeBurst(const RagdollLimb& limb, const engine::Collision2D& contact);

    std::vector<ColorBurst> systems;
};
