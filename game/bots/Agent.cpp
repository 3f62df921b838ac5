#include "game/bots/Agent.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent2D.h"
#include "game/common/Tags.h"

const bool Agent::registered_ = [] {
    engine::registerComponent<Agent>("Agent").field("target", &Agent::target).field("agent", &Agent::agent);
    return true;
}();

// A 2D agent turns neither about its up axis nor away from the scene's plane.
void Agent::start() {
    target = gameObject().runtime().findWithTag(Tags::Player);
    agent = getComponent<engine::NavMeshAgent2D>();
    if (!agent) return;
    agent->updateRotation = false;
    agent->updateUpAxis = false;
}

void Agent::update() {
    if (agent && target) agent->SetDestination(target->transform().position());
}
