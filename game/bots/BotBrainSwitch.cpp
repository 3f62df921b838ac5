/*
 * Decides at awake which brain the fighter keeps, and later tells which one is running. Both parts
 * rest on the enabled flag: the rejected brain is disabled before it is destroyed, and
 * runningBrain skips disabled brains.
 */
#include "game/bots/BotBrainSwitch.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/bots/AI.h"
#include "game/bots/aiControl.h"
#include "game/common/StoredSettings.h"

namespace {

constexpr int kAI = 1;

void drop(engine::Component* brain) {
    if (!brain) return;
    brain->setEnabled(false);
    brain->gameObject().runtime().destroy(brain);
}

bool plays(const engine::Component* brain) { return brain && brain->enabled(); }

}  // namespace

const bool BotBrainSwitch::registered_ = [] {
    engine::registerComponent<BotBrainSwitch>("BotBrainSwitch")
        .field("aiControlBrain", &BotBrainSwitch::aiControlBrain)
        .field("aiBrain", &BotBrainSwitch::aiBrain);
    return true;
}();

// A choice the fighter cannot follow keeps both brains as they are.
void BotBrainSwitch::awake() {
    // Any stored value other than 1, say 7, selects aiControl.
    const bool wantsAI = StoredSettings::BotBrain.read() == kAI;
    // The two brains are different classes, so the choice needs a cast to their common base.
    engine::Component* kept = wantsAI ? static_cast<engine::Component*>(aiBrain.get()) : aiControlBrain.get();
    if (!kept) {
        engine::Log::error("BotBrainSwitch at '" + gameObject().path() + "' has no " +
                           (wantsAI ? "AI" : "aiControl") + " brain to keep");
        return;
    }
    drop(wantsAI ? static_cast<engine::Component*>(aiControlBrain.get()) : aiBrain.get());
}

// AI is asked first and wins if both brains are enabled. The names are literals, so the returned
// view outlives the fighter.
std::string_view BotBrainSwitch::runningBrain(const engine::GameObject& fighter) {
    if (plays(fighter.getComponent<AI>())) return "AI";
    if (plays(fighter.getComponent<aiControl>())) return "aiControl";
    return "";
}
