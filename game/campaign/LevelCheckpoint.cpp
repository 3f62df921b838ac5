/*
 * Stores this object's position as the respawn point the first time a limb of the campaign player
 * enters the trigger, then emits it as an event.
 */
#include "game/campaign/LevelCheckpoint.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventStream.h"
#include "engine/physics/Collider2D.h"
#include "game/campaign/CampaignPlayerShape.h"
#include "game/common/StoredSettings.h"

namespace {
const auto levelCheckpointRegistration = engine::registerComponent<LevelCheckpoint>("LevelCheckpoint");
}  // namespace

void LevelCheckpoint::onTriggerEnter2D(engine::Collider2D& other) {
    if (reached_ || !isCampaignPlayerLimb(other.gameObject())) return;
    reached_ = true;
    const engine::Vec2 at = transform().position();
    StoredSettings::lastx.write(at.x);
    // A flag at y 3 stores 5; the event below carries the raw 3.
    StoredSettings::lasty.write(at.y + feetBelowStoredY);
    engine::EventStream::emit("checkpoint", engine::FieldValue::record({{"x", at.x}, {"y", at.y}}));
}
