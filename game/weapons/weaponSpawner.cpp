/*
 * Runs one endless routine that waits, counts the free guns and places a pair when there are none.
 * start reads the stored choice first, because every later pick depends on _whichGun and
 * _isGunSelect. Each pair takes one point from each spawn list, and a missing weapon or point
 * skips only that half of the pair.
 */
#include "game/weapons/weaponSpawner.h"

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "game/common/StoredSettings.h"
#include "game/common/Tags.h"
#include "game/weapons/Gun.h"

namespace {

// Seconds between checks, drawn anew each cycle; the first guns therefore appear no sooner than
// 0.6 s after start.
constexpr float kShortestWait = 0.6f;
constexpr float kLongestWait = 1.0f;
constexpr int kRecheckFrom = 3;
constexpr int kRecheckBelow = 5;

const auto weaponSpawnerRegistration = engine::registerComponent<weaponSpawner>("weaponSpawner")
                                           .field("spawnPoses1", &weaponSpawner::spawnPoses1)
                                           .field("spawnPoses2", &weaponSpawner::spawnPoses2)
                                           .field("weapons", &weaponSpawner::weapons)
                                           .field("weaponsayisi", &weaponSpawner::weaponsayisi)
                                           .field("_whichGun", &weaponSpawner::_whichGun)
                                           .field("_isGunSelect", &weaponSpawner::_isGunSelect)
                                           .op("checkweaponcount", &weaponSpawner::checkweaponcount);

}  // namespace

void weaponSpawner::start() {
    _whichGun = StoredSettings::GunSelect.read();
    // Zero or less means random weapons, so chosenWeapon is only asked when _whichGun is at least
    // 1.
    _isGunSelect = _whichGun > 0;
    if (_whichGun > int(weapons.size()))
        engine::Log::error("weaponSpawner at '" + gameObject().path() + "': GunSelect " + std::to_string(_whichGun) +
                           " names no weapon (there are " + std::to_string(weapons.size()) +
                           "); random weapons are placed instead");
    startRoutine(spawnweapon());
}

// Runs for the life of the spawner, one check per cycle.
engine::Routine weaponSpawner::spawnweapon() {
    while (true) {
        co_await engine::WaitSeconds(engine::Random::range(kShortestWait, kLongestWait));
        findFreeGuns();
        // Searching and reading happen with no wait between them: tagged_ holds raw pointers and
        // is shared, so its content must not be relied on after the next co_await.
        if (tagged_.empty() || weaponsayisi.empty()) spawnPair();
    }
}

// Nothing in the game starts it: it only schedules itself again (the spawn
// routine it prepares is never run).
void weaponSpawner::checkweaponcount() {
    invoke("checkweaponcount", float(engine::Random::range(kRecheckFrom, kRecheckBelow)));
}

// Every gun lying in the arena that was never taken (a dropped gun stays taken).
void weaponSpawner::findFreeGuns() {
    tagged_.clear();
    gameObject().runtime().findAllWithTag(Tags::Equipable, tagged_);
    weaponsayisi.clear();
    for (engine::GameObject* item : tagged_) {
        // An item with the tag but no Gun component counts as free too, and so holds back new
        // guns.
        const Gun* gun = item->getComponent<Gun>();
        if (!gun || !gun->alreadyequipped) weaponsayisi.push_back(item);
    }
}

void weaponSpawner::spawnPair() {
    const engine::TemplateRef* first = _isGunSelect ? chosenWeapon() : randomWeapon();
    pos1 = randomPoint(spawnPoses1);
    place(first, pos1.get());
    // With a stored choice both places get the same weapon, even when that choice fell back to a
    // random one; otherwise the second is drawn separately and may differ.
    const engine::TemplateRef* second = _isGunSelect ? first : randomWeapon();
    pos2 = randomPoint(spawnPoses2);
    place(second, pos2.get());
}

// A stored choice beyond the list (reported at start) falls back to chance.
const engine::TemplateRef* weaponSpawner::chosenWeapon() const {
    if (_whichGun > int(weapons.size())) return randomWeapon();
    // The choice counts from 1 and the list from 0: choice 3 takes weapons[2]. With five weapons,
    // choice 6 has already gone to randomWeapon above.
    return &weapons[size_t(_whichGun - 1)];
}

const engine::TemplateRef* weaponSpawner::randomWeapon() const {
    if (weapons.empty()) return nullptr;
    // The upper bound has to be exclusive here: with five weapons the index runs from 0 to 4. An
    // empty list has returned already.
    return &weapons[size_t(engine::Random::range(0, int(weapons.size())))];
}

engine::GameObject* weaponSpawner::randomPoint(const std::vector<engine::Ref<engine::GameObject>>& points) {
    if (points.empty()) return nullptr;
    return points[size_t(engine::Random::range(0, int(points.size())))].get();
}

// The clone keeps its template's rotation and has no parent.
void weaponSpawner::place(const engine::TemplateRef* weapon, const engine::GameObject* point) {
    // An unset template must be caught here, because the next line reads its target for the
    // rotation.
    if (!weapon || !*weapon || !point) return;
    engine::instantiate(*weapon, point->transform().position(), weapon->target->root().rotation);
}
