/*
 * Asks physics whether a circle around the point touches a hazard shape; an empty mask skips the
 * query.
 */
#include "game/bots/HazardZone.h"

#include "engine/core/ProjectSettings.h"
#include "engine/physics/Physics2D.h"

HazardZone::HazardZone() : hazards_{engine::ProjectSettings::current().maskOf({"Hazard"})} {}

bool HazardZone::holds(engine::Vec2 at) const {
    return !hazards_.empty() && engine::Physics2D::overlapCircle(at, kReach, hazards_) != nullptr;
}
