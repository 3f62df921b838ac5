#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/ObjectNames.h"
#include "game/common/Tags.h"

// Whether a touching shape is a limb of the campaign's player (a limb two
// levels below the spawned "Stickman Player(Clone)").
inline bool isCampaignPlayerLimb(const engine::GameObject& shape) {
    if (!shape.compareTag(Tags::Player) && !shape.compareTag(Tags::BodyPlayer)) return false;
    const engine::Transform* root = shape.transform().parent();
    const engine::Transform* top = root ? root->parent() : nullptr;
    return top && top->gameObject().name() == ObjectNames::CampaignPlayer;
}
