/*
 * Registers a component that holds punch settings and whose only behaviour is to copy its starting
 * counter.
 */
#include "game/combat/PunchDamageScript.h"

#include "engine/core/ComponentRegistry.h"
#include "game/ragdoll/HandSlot.h"

const bool PunchDamageScript::registered_ = [] {
    engine::registerComponent<PunchDamageScript>("PunchDamageScript")
        .field("workonce", &PunchDamageScript::workonce)
        .field("workoncecounter", &PunchDamageScript::workoncecounter)
        .field("workoncecounterreturn", &PunchDamageScript::workoncecounterreturn)
        .field("punchforce", &PunchDamageScript::punchforce)
        .field("ınteract", &PunchDamageScript::ınteract);
    return true;
}();

// Overwrites a workoncecounterreturn loaded from content: with workoncecounter at 0.5, both are
// 0.5 afterwards.
void PunchDamageScript::start() { workoncecounterreturn = workoncecounter; }
