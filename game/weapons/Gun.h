#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/data/Template.h"
#include "game/common/LooseWeapon.h"
#include "game/ragdoll/HeldGun.h"
#include "game/weapons/ArmedBotBrain.h"
#include "game/weapons/IInteractable.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody2D;
class Text;
struct Collision2D;
}  // namespace engine
namespace Flopkins {
class FlopkinController;
}
class Bullet;
class MatchFlow;

// The one kind of holdable item: rifle, pistol, sniper, rocket launcher and
// shotgun differ only in settings and bullet. A human holder's shot sends
// owner-marked bullets along the muzzle (three for the shotgun), recoils
// the holder's arm and waits a slightly random interval; a bot's shot sends
// one plain bullet at a fixed rate. It counts and shows its ammunition,
// hides its pick-up glow once taken, and goes shortly after its last shot.
class Gun : public HeldGun, public IInteractable, public LooseWeapon {
public:
    engine::Ref<ArmedBotBrain> mainBot;
    engine::Ref<engine::AudioSource> audioSource;
    std::string clip;
    int bulletcounter = 0;
    engine::Ref<engine::GameObject> weawponparticle;
    bool isweaponparticleshown = false;
    engine::Ref<engine::ParticleSystem> muzzlerifle;
    bool isshotgun = false;
    float shootfrequency = 0.0f;
    float frequencyreturn = 0.0f;
    bool pistol = false;
    engine::Ref<engine::GameObject> bullet;
    engine::Ref<engine::GameObject> owner;
    engine::Ref<MatchFlow> gameManagement;
    engine::Ref<engine::GameObject> startPosition;
    std::vector<engine::Ref<engine::GameObject>> shotGunSpawnPoses;
    engine::TemplateRef bulletTemplate;
    bool alreadyequipped = false;
    engine::Ref<engine::GameObject> thisgun;
    bool ak = false;
    float bulletSpeed = 60.0f;
    engine::Ref<engine::Rigidbody2D> recoilBody;

private:
    bool isrocket = false;

public:
    bool isColliding = false;

private:
    std::vector<engine::Ref<Flopkins::FlopkinController>> players;

public:
    void interact() override;
    void interactbot() override;
    void particledeactive();
    void destroyweapon();

    engine::GameObject* muzzle() const override { return startPosition.get(); }
    bool isEquipped() const override { return alreadyequipped; }
    void markEquipped() override { alreadyequipped = true; }

    void start() override;
    void update() override;
    void onCollisionEnter2D(const engine::Collision2D& contact) override;
    void onCollisionExit2D(const engine::Collision2D& contact) override;

private:
    void reportMissingParts() const;
    void findOwner();
    void showAmmunition();
    void coolDown();
    void playShot();
    void fireHuman(engine::Vec2 direction);
    void fireShotgun();
    Bullet* spawnBullet(engine::Vec2 position, float rotation, engine::Vec2 direction);
    void markOwner(Bullet& shot) const;
    void turnRocket(engine::GameObject& rocket, engine::Vec2 direction) const;
    void recoil(float strength);
    void reportShot() const;

    static const bool registered_;
    engine::Ref<engine::Text> ammoLabel_;
};
