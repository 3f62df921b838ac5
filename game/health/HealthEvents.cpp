#include "game/health/HealthEvents.h"

#include "engine/core/EventStream.h"
#include "engine/core/GameObject.h"

namespace HealthEvents {

void damage(const engine::GameObject& fighter, std::string_view entryPoint, float health) {
    engine::EventStream::emit("damage", {{"fighter", fighter.name()}, {"entry", entryPoint}, {"health", health}});
}

void death(const engine::GameObject& fighter) { engine::EventStream::emit("death", {{"fighter", fighter.name()}}); }

}  // namespace HealthEvents
