/*
 * Writes a fighter's damage and death as records on the engine's event stream. Both functions
 * return before building a record when the stream is closed. PlayerHealth calls them after
 * lowering its health, so the figure is what remains.
 */
#include "game/health/HealthEvents.h"

#include "engine/core/EventStream.h"
#include "engine/core/GameObject.h"

namespace HealthEvents {

void damage(const engine::GameObject& fighter, std::string_view entryPoint, float health) {
    if (!engine::EventStream::isOpen()) return;
    engine::EventStream::emit("damage",
                              engine::FieldValue::record({{"fighter", fighter.name()}, {"entry", entryPoint}, {"health", health}}));
}

void death(const engine::GameObject& fighter, std::string_view cause) {
    if (!engine::EventStream::isOpen()) return;
    engine::FieldValue fields = engine::FieldValue::record({{"fighter", fighter.name()}});
    if (!cause.empty()) fields.set("cause", cause);
    engine::EventStream::emit("death", fields);
}

}  // namespace HealthEvents
