#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/data/Template.h"

namespace engine {
class AudioSource;
class GameObject;
class SpriteRenderer;
struct Collider2D;
}  // namespace engine

// A trigger area that drains a fighter (or level enemy) for as long as any
// of its limbs stays inside, and sprays blood in the limb's colour on every
// tenth frame. A lightning strike's area (`islightning`) thunders and
// removes the whole strike shortly after it appears.
class DamageArea : public engine::Component {
private:
    engine::Vec2 bloodPos;

public:
    engine::TemplateRef bloodparticle;
    bool islightning = false;
    engine::Ref<engine::AudioSource> audioSource;
    // Thunder clips of a strike; the last one is never drawn.
    std::vector<std::string> audioClips;

private:
    engine::Color bloodColor;
    engine::Ref<engine::SpriteRenderer> spRenderer;

public:
    void start() override;
    void onTriggerStay2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

private:
    static const bool registered_;

    void bleed(engine::GameObject& limb);
    void sprayBlood();
    std::string_view cause() const;
};
