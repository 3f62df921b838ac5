#pragma once
#include "engine/core/Component.h"
#include "engine/data/Template.h"

namespace engine {
class GameObject;
struct Collider2D;
}  // namespace engine

// A kill zone: a fighter that dips a limb in dies at once, with a burst in
// its side's colour unless the first blow already killed it; a weapon lying
// loose is taken away, and a trap sinks out of sight.
class Dead_zone : public engine::Component {
public:
    // Bursts for player one and for player two or the bot.
    engine::TemplateRef _deathParticleRed;
    engine::TemplateRef _deathParticleBlue;

    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;

private:
    static const bool registered_;

    void kill(engine::GameObject& limb);
    const engine::TemplateRef* burstFor(const engine::GameObject& limb) const;
    void takeLoose(engine::GameObject& weapon);

    int playerLayer_ = -1;
    int player2Layer_ = -1;
};
