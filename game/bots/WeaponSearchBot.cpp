/*
 * Runs a bot's weapon search as two routines that hand over to each other. The finder collects the
 * free weapons, chooses one and starts the checker; the checker restarts itself until the weapon
 * is taken, which brings back the finder, or until `_hasWeapon` is set, which ends in `onArmed`.
 * They share `_targetWeapon`, which survives a search that finds nothing.
 */
#include "game/bots/WeaponSearchBot.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/common/Tags.h"
#include "game/weapons/Gun.h"

namespace {

constexpr float kSearchFinderWait = 1.0f;
constexpr float kSearchCheckerWait = 0.2f;

}  // namespace

void WeaponSearchBot::startFinder() { _weaponCor = startRoutine(WeaponFinder()); }

engine::Routine WeaponSearchBot::WeaponFinder() {
    co_await engine::WaitSeconds(kSearchFinderWait);
    tagged_.clear();
    gameObject().runtime().findAllWithTag(Tags::Equipable, tagged_);
    _equipables.clear();
    for (engine::GameObject* item : tagged_) {
        // An item without a `Gun` component counts as free.
        const Gun* gun = item->getComponent<Gun>();
        if (!gun || !gun->alreadyequipped) _equipables.emplace_back(item);
    }
    // With no free weapon neither branch runs and the old choice stays; if that one is taken, the
    // checker notices 0.2 s later and the next search comes after another 1 s.
    if (_equipables.size() > 1) _targetWeapon = GetClosestWeapon(_equipables);
    else if (_equipables.size() == 1) _targetWeapon = _equipables.front();
    if (!_equipables.empty()) {
        _targetGunScript = _targetWeapon ? _targetWeapon->getComponent<Gun>() : nullptr;
        _handWeapon = _targetGunScript ? &_targetGunScript->gameObject() : nullptr;
    }
    if (_targetWeapon) {
        _weaponCheck = startRoutine(WeaponChecker());
        _inWork = true;
        _inMoveWeapon = true;
    } else {
        startFinder();
    }
}

engine::GameObject* WeaponSearchBot::GetClosestWeapon(const std::vector<engine::Ref<engine::GameObject>>& weapons) const {
    const engine::Vec2 from = (_bodyTransform ? *_bodyTransform : gameObject()).transform().position();
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const auto& weapon : weapons) {
        if (!weapon) continue;
        const float d = engine::Vec2::distance(weapon->transform().position(), from);
        if (d < bestDistance) {
            best = weapon.get();
            bestDistance = d;
        }
    }
    return best;
}

engine::Routine WeaponSearchBot::WeaponChecker() {
    co_await engine::WaitSeconds(kSearchCheckerWait);
    if (!_hasWeapon) {
        const Gun* gun = _targetWeapon ? _targetWeapon->getComponent<Gun>() : nullptr;
        // A chosen weapon that is gone counts as taken, or the watch would never end.
        if (!_targetWeapon || (gun && gun->alreadyequipped)) startFinder();
        else _weaponCheck = startRoutine(WeaponChecker());
        co_return;
    }
    // The gun is looked up among the bot's own children, since the one it holds need not be the
    // one it chose.
    _targetGunScript = gameObject().getComponentInChildren<Gun>();
    _handWeapon = _targetGunScript ? &_targetGunScript->gameObject() : nullptr;
    onArmed();
}

void WeaponSearchBot::CheckControl() {
    // Stopping comes first, or the finder started next would be stopped as well.
    stopAllRoutines();
    if (!_hasWeapon) startFinder();
}
