#pragma once
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/common/AssistedBot.h"
#include "game/common/SceneLookup.h"
#include "game/common/Tags.h"

// The duel bot's assist zones act on a bot's limb shapes only: a shape
// tagged "Player" or "BodyPlayer" whose fighter (the root of its
// hierarchy) carries a bot brain. Human fighters find nothing here.
namespace BotLookup {

inline AssistedBot* botOfShape(engine::Collider2D& shape) {
    engine::GameObject& limb = shape.gameObject();
    if (!limb.compareTag(Tags::Player) && !limb.compareTag(Tags::BodyPlayer)) return nullptr;
    return SceneLookup::onRoot<AssistedBot>(limb);
}

}  // namespace BotLookup
