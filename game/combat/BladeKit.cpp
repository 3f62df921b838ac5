/*
 * Arms each duel fighter present in the scene when the kit starts. start pairs fighter names with
 * shot layers, and arm fixes the blade to the configured limb.
 */
#include "game/combat/BladeKit.h"

#include <array>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "game/combat/MeleeScript.h"
#include "game/common/Layers.h"
#include "game/common/ObjectNames.h"

const bool BladeKit::registered_ = [] {
    engine::registerComponent<BladeKit>("BladeKit").field("blade", &BladeKit::blade).field("hand", &BladeKit::hand);
    return true;
}();

void BladeKit::start() {
    // Player2 and Bot stand on the same side, so they share a layer. Names not found in the scene
    // are skipped.
    const std::array<std::pair<std::string_view, int>, 3> sides = {{
        {ObjectNames::Player1, Layers::BulletOfPlayer1},
        {ObjectNames::Player2, Layers::BulletOfPlayer2},
        {ObjectNames::Bot, Layers::BulletOfPlayer2},
    }};
    for (const auto& [name, layer] : sides) {
        if (engine::GameObject* fighter = gameObject().runtime().find(name)) arm(*fighter, layer);
    }
}

void BladeKit::arm(engine::GameObject& fighter, int bladeLayer) const {
    engine::Transform* found = fighter.transform().find(hand);
    engine::GameObject* limb = found ? &found->gameObject() : nullptr;
    // A blade already on this limb or below it stops a second one from being stacked there.
    if (!limb || !limb->activeInHierarchy() || limb->getComponentInChildren<MeleeScript>()) return;
    const engine::Transform& at = limb->transform();
    // Made as a child of the limb, so the blade moves and turns with it.
    engine::GameObject* made = engine::instantiate(blade, at.position(), at.rotation(), limb);
    if (made) made->setLayer(bladeLayer);
}
