#include "game/health/HealthEvents.h"

#include "engine/core/EventStream.h"
#include "engine/core/GameObject.h"

namespace HealthEvents {

void damage(const engine::GameObject& fighter, std::string_view entryPoint, float health) {
    engine::EventStream::emit("damage", {{"fighter", fighter.name()}, {"entry", entryPoint}, {"health", health}});
}

void death(const engine::GameObject& fighter, std::string_view cause) {
    nlohmann::json fields = {{"fighter", fighter.name()}};
    if (!cause.empty()) fields["cause"] = cause;
    engine::EventStream::emit("death", std::move(fields));
}

}  // namespace HealthEvents
