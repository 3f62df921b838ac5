#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
struct Collider2D;
struct Collision2D;
}  // namespace engine

// A lethal contact: a fighter or level enemy that touches it dies at once.
// A lightning bolt (`islightning`, a child of the whole strike) thunders
// and lives less than a second; a flame (`isflame`) also burns away the limb
// it touched; the plain kind (spikes) plays its own sound on a kill.
class RotateScript : public engine::Component {
public:
    bool islightning = false;
    bool isflame = false;
    engine::Ref<engine::AudioSource> audioSource;
    // Thunder clips of a bolt; the last one is never drawn.
    std::vector<std::string> audioClips;

    void start() override;
    void onCollisionEnter2D(const engine::Collision2D& contact) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

private:
    static const bool registered_;

    // False when the limb's fighter has no health.
    bool killFighter(engine::GameObject& limb);
    bool killEnemy(engine::GameObject& limb);
    void removeLoose(engine::GameObject& weapon);
    void burnLater(engine::GameObject& limb);
    // Removes the whole bolt (the parent object) after the delay.
    void endStrike(float seconds);
    std::string_view cause() const;
};
