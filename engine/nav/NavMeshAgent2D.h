#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {

class PathGrid;
class Rigidbody2D;

// Walks its object over the navigation mesh of the scene's PathGrid (the
// first one found) to the destination: it asks the mesh for the straight
// path when the destination is set and every `repathSeconds`, then moves
// toward the next corner at `speed` (through the object's rigid body when
// it has one, else by moving the object). `updateRotation` turns the
// object to face its motion; `updateUpAxis` keeps it upright. Agents in a
// scene's plane switch both off and leave their rotation to the scene.
class NavMeshAgent2D : public Component {
public:
    float speed = 3.5f;             // world units per second
    float stoppingDistance = 0.2f;  // world units
    float repathSeconds = 0.25f;
    bool updateRotation = true;
    bool updateUpAxis = true;

    void SetDestination(Vec2 destination);
    bool hasPath() const { return !corners_.empty(); }
    Vec2 velocity() const { return velocity_; }

    void start() override;
    void update() override;

private:
    static const bool registered_;
    void replan(Vec2 at);
    void move(Vec2 at);

    Ref<PathGrid> grid_;
    Ref<Rigidbody2D> body_;
    Vec2 destination_;
    bool hasDestination_ = false;
    float sinceReplan_ = 0.0f;
    std::vector<Vec2> corners_;
    size_t corner_ = 0;
    Vec2 velocity_;
};

}  // namespace engine
