/*
 * Listens for the limp action and, on each start of it, looks up the creatures afresh and gives
 * every enabled one the stored flag as its muscle state.
 */
#include "game/ragdoll/RagdollSwitcher.h"

#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/PlayerInput.h"
#include "game/ragdoll/Flopkin.h"

namespace {

constexpr std::string_view kLimpAction = "limp";

const auto ragdollSwitcherRegistration = engine::registerComponent<RagdollSwitcher>("RagdollSwitcher");

}  // namespace

void RagdollSwitcher::start() {
    engine::PlayerInput* input = getComponent<engine::PlayerInput>();
    if (!input) {
        engine::Log::error("RagdollSwitcher at '" + gameObject().path() + "' has no PlayerInput: the limp switch is off");
        return;
    }
    input->listen(kLimpAction, *this, [this](const engine::ActionContext& c) { OnRagdollSwitch(c); });
}

void RagdollSwitcher::OnRagdollSwitch(const engine::ActionContext& context) {
    if (!context.started()) return;
    found_.clear();
    gameObject().runtime().findObjectsOfType(found_);
    for (Flopkins::Flopkin* creature : found_) {
        if (creature->isActiveAndEnabled()) creature->SetMuscleActive(switcher);
    }
    // Inverted after the loop so that all creatures get the same value. The flag begins false, so
    // the first press turns muscles off and the second on.
    switcher = !switcher;
}
