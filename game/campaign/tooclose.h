#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Rigidbody2D;
}
class AIBehaviourScript;

// A bumper sensor of a level enemy, on the child "Left" or "Right" three
// levels below the enemy's top object: turns the enemy back at walls and
// other enemies, and toward a player who walks into it from behind.
class tooclose : public engine::Component {
private:
    engine::Ref<AIBehaviourScript> aIBehaviourScript;

public:
    engine::Ref<engine::Rigidbody2D> rb2;

    void deneme() {}
    void changedirection() {}

    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;
    void onCollisionEnter2D(const engine::Collision2D& contact) override;

private:
    bool isRight() const;
    void turnAway(AIBehaviourScript& brain) const;
};
