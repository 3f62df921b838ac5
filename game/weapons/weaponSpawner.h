#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/PoolAllocator.h"
#include "engine/core/Routine.h"
#include "engine/data/Template.h"

// Keeps the duel arena supplied with guns: about once a second it looks
// for a gun that lies free (never taken); when there is none it places two
// new ones, one at a random point of each spawn list. The guns are always
// the weapon chosen in the menu ("GunSelect" > 0) or random ones.
class weaponSpawner : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> spawnPoses1;
    std::vector<engine::Ref<engine::GameObject>> spawnPoses2;
    // In the order of the menu's weapon selector.
    std::vector<engine::TemplateRef> weapons;
    // Pooled: a new round's spawner refills it without the heap.
    engine::PoolVector<engine::Ref<engine::GameObject>> weaponsayisi;
    int _whichGun = 0;
    bool _isGunSelect = false;

private:
    engine::Ref<engine::GameObject> pos1;
    engine::Ref<engine::GameObject> pos2;

public:
    engine::Routine spawnweapon();
    void checkweaponcount();

    void start() override;

private:
    void findFreeGuns();
    void spawnPair();
    const engine::TemplateRef* chosenWeapon() const;
    const engine::TemplateRef* randomWeapon() const;
    static engine::GameObject* randomPoint(const std::vector<engine::Ref<engine::GameObject>>& points);
    static void place(const engine::TemplateRef* weapon, const engine::GameObject* point);

    // Scratch for the tag search, shared (main thread, read at once) so it
    // keeps its room across rounds.
    inline static std::vector<engine::GameObject*> tagged_;
};
