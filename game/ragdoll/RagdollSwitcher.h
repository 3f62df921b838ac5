#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/ActionContext.h"

namespace Flopkins {
class Flopkin;
}

// Turns every ragdoll in the scene limp, then active again, each time its
// input action starts. The action is the "limp" action of the player set
// on the PlayerInput beside it.
class RagdollSwitcher : public engine::Component {
public:
    void OnRagdollSwitch(const engine::ActionContext& context);

    void start() override;

private:
    bool switcher = false;
    std::vector<Flopkins::Flopkin*> found_;  // kept to avoid allocating per switch
};
