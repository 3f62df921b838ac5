#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}
class AI;
class aiControl;

// Keeps one of the two brains the duel's bot fighter carries: the stored
// "BotBrain" (0 = `aiControl`, the default, 1 = `AI`) chooses, when the
// fighter is created, before either brain starts; the other is switched
// off and removed, so the references of health, hand and guns to it read
// as empty.
class BotBrainSwitch : public engine::Component {
public:
    engine::Ref<aiControl> aiControlBrain;
    engine::Ref<AI> aiBrain;

    // The name of the brain that plays the fighter ("AI" or "aiControl"),
    // or "" when it has none.
    static std::string_view runningBrain(const engine::GameObject& fighter);

    void awake() override;

private:
    static const bool registered_;
};
