#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class NavMeshAgent2D;
}  // namespace engine

// Sends the navigation-mesh agent on its object toward the object tagged
// "Player", every frame.
class Agent : public engine::Component {
private:
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::NavMeshAgent2D> agent;

public:
    void start() override;
    void update() override;

private:
    static const bool registered_;
};
