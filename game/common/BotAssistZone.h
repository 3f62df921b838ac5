#pragma once
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "game/common/AssistedBot.h"

// What the duel bot's assist zones (its jump triggers and wall forces) have
// in common: the bot they last handled and the strength of their push.
// `workonce` is never set, so the zones act every time.
class BotAssistZone : public engine::Component {
protected:
    bool workonce = false;

public:
    engine::Ref<AssistedBot> aicontrol;
    float force = 0.0f;

protected:
    // Registers a zone type with the common fields first, in their order.
    template <class Zone>
    static engine::Registration<Zone> registerZone(std::string name) {
        engine::Registration<Zone> registration = engine::registerComponent<Zone>(std::move(name));
        registration.field("workonce", static_cast<bool Zone::*>(&BotAssistZone::workonce))
            .field("aicontrol", static_cast<engine::Ref<AssistedBot> Zone::*>(&BotAssistZone::aicontrol))
            .field("force", static_cast<float Zone::*>(&BotAssistZone::force));
        return registration;
    }
};
