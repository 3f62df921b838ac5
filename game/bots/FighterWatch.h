#pragma once
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class Gun;
class Interact;
class PlayerHealth;

// Counts, for the match report, what happens to one fighter in a round:
// the shots of the guns it holds (one per round of ammunition used) and
// the hits it takes (each drop of its health).
class FighterWatch {
public:
    // Starts counting afresh on this round's fighter.
    void watch(engine::GameObject* fighter);
    // Takes in what changed since the last look.
    void look();

    int shots() const { return shots_; }
    int hitsTaken() const { return hitsTaken_; }
    engine::GameObject* fighter() const { return fighter_.get(); }

private:
    engine::Ref<engine::GameObject> fighter_;
    engine::Ref<Interact> hand_;
    engine::Ref<PlayerHealth> health_;
    engine::Ref<Gun> gun_;
    int ammo_ = 0;
    float lastHealth_ = 0.0f;
    int shots_ = 0;
    int hitsTaken_ = 0;
};
