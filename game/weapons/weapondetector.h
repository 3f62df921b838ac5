#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
struct Collider2D;
}
class Gun;

// A trigger on a gun held by a level enemy: tells the enemy's brain to
// attack while a player is inside it and to stop when the player leaves.
class weapondetector : public engine::Component {
public:
    std::string detectedenemyname;

private:
    engine::Ref<Gun> gun;

public:
    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

private:
    bool heldGunSees(const engine::Collider2D& other) const;
    engine::GameObject* holder() const;
};
