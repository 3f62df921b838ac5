#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class Gun;

// The weapon search of the simple bots (`AIController`, `EnemyAI`): a
// finder that waits 1 s, picks the free weapon nearest to `_bodyTransform`
// (ties keep the earlier) or keeps its last choice, and a checker that
// every 0.2 s sees whether someone else took it (search again) or the bot
// is armed (`_hasWeapon`, then onArmed()). The subclasses register these
// fields among their own, in their order.
class WeaponSearchBot : public engine::Component {
public:
    engine::Ref<engine::GameObject> _bodyTransform;
    engine::Ref<Gun> _targetGunScript;
    std::vector<engine::Ref<engine::GameObject>> _equipables;
    engine::Ref<engine::GameObject> _targetWeapon;
    bool _hasWeapon = false;

    engine::Routine WeaponFinder();
    engine::Routine WeaponChecker();
    engine::GameObject* GetClosestWeapon(const std::vector<engine::Ref<engine::GameObject>>& weapons) const;
    // Stops every routine and, while unarmed, searches again.
    virtual void CheckControl();

protected:
    void startFinder();
    // What the bot does once the checker sees it armed.
    virtual void onArmed() {}

    engine::Ref<engine::GameObject> _handWeapon;
    engine::RoutineHandle _weaponCheck;
    engine::RoutineHandle _weaponCor;
    bool _inWork = false;
    bool _inMoveWeapon = false;

private:
    std::vector<engine::GameObject*> tagged_;
};
