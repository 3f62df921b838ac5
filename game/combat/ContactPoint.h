#pragma once
#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"
#include "engine/physics/Collision2D.h"

namespace CombatContact {

// Where a contact struck: its first point, or the touched object's place
// when the contact has no points (it has ended).
inline engine::Vec2 firstPoint(const engine::Collision2D& contact) {
    return contact.contactCount() > 0 ? contact.contact(0).point : contact.transform().position();
}

}  // namespace CombatContact
