#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
struct Collision2D;
}  // namespace engine

// A rock floating in the air, turned at a random angle. Its first touch
// lets gravity take it gently; a fighter's touch knocks; once a rock lands
// on the scenery, floating rocks and the moving hazards stop colliding.
class FloatingRock : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<std::string> audioClips;

    static constexpr float kTouchedGravityScale = 0.5f;

    void start() override;
    void onCollisionEnter2D(const engine::Collision2D& contact) override;

private:
    static const bool registered_;

    static void collideWithMovingHazards(bool collide);
    void knock();
};
