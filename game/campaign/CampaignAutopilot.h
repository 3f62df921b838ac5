#pragma once
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
}
namespace Flopkins {
class Flopkin;
}
class EnemyHealth;
class Gun;
class Interact;

// Plays the campaign's player the way a person at the controls would,
// through the input actions "move" and "fire" only: it walks right along
// the course, jumps steps, gaps and the hazards lying ahead, and stops to
// fire at a level enemy in its line of fire.
class CampaignAutopilot {
public:
    explicit CampaignAutopilot(int player);

    // Decides this frame's input for the player's top object.
    void drive(engine::GameObject& fighter);
    // Lets go of the stick and the fire button.
    void release();

private:
    struct View {
        engine::Vec2 body;
        float feet = 0.0f;
        bool grounded = false;
    };

    void resolve(engine::GameObject& fighter);
    engine::GameObject* nearestEnemyAhead(const View& view);
    bool clearShot(const Gun& gun, engine::GameObject& enemyBody) const;
    bool mustJump(const View& view) const;
    bool stepAhead(const View& view) const;
    bool gapAhead(const View& view) const;
    bool hazardAhead(const View& view) const;
    bool stuck(const View& view);
    void steer(float x, bool jump);
    void setFire(bool down);

    int player_;
    engine::LayerMask solid_;
    engine::LayerMask hazards_;
    engine::LayerMask sight_;
    engine::Ref<engine::GameObject> fighter_;
    engine::Ref<engine::GameObject> body_;
    engine::Ref<Flopkins::Flopkin> creature_;
    engine::Ref<Interact> hand_;
    std::vector<EnemyHealth*> enemies_;
    float untilEnemyScan_ = 0.0f;
    float stuckFor_ = 0.0f;
    float standingFor_ = 0.0f;
    float progressX_ = 0.0f;
    engine::Vec2 sent_;
    bool fireDown_ = false;
};
