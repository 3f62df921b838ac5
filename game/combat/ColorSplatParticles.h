#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/data/Template.h"

namespace engine {
class ParticleSystem;
}

// On a splat burst: wherever one of its particles strikes an object, leaves
// a splat of the burst's colour there, a child of colorSplatParent (kept
// where it landed).
class ColorSplatParticles : public engine::Component {
public:
    engine::TemplateRef colorSplatTemplate;
    engine::Ref<engine::GameObject> colorSplatParent;

    void awake() override;

private:
    static const bool registered_;

    void onStrike(engine::Vec2 point);

    engine::Ref<engine::ParticleSystem> particleSystem;
};
