/*
 * Drives a held gun from pickup to its last shot. update finds the holder by climbing the
 * transform chain, writes the ammunition label and counts shootfrequency down to zero; interact
 * and interactbot fire only at zero, then load it with the next interval, based on
 * frequencyreturn. Both spawn through spawnBullet, take from bulletcounter, report the shot and
 * call destroyweapon when the count reaches zero. start has to run first, because it stores the
 * interval and the reference that destroyweapon destroys.
 */
#include "game/weapons/Gun.h"

#include <cmath>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventStream.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/data/Content.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/common/MatchFlow.h"
#include "game/common/ObjectNames.h"
#include "game/common/Tags.h"
#include "game/weapons/Bullet.h"

using engine::Vec2;

namespace {

// The human shot's interval varies by this much either way.
constexpr float kRateJitter = 0.05f;
constexpr float kBotShotVolume = 0.6f;
constexpr float kDestroyDelay = 0.35f;
constexpr int kShotgunPellets = 3;
constexpr float kShotgunRecoil = 50.0f;
constexpr float kRifleRecoil = 8.0f;
constexpr float kPistolRecoil = 15.0f;
constexpr float kPistolSecondRecoil = 10.0f;
// Hand anchor -> hand limb -> "Root" -> fighter.
constexpr int kOwnerDepth = 4;
constexpr int kRootDepth = 3;
// The limb of "Root" that takes the recoil (the rig puts the hand limb there).
constexpr int kRecoilLimbIndex = 5;

bool isPlayerTwoSide(std::string_view name) { return name == ObjectNames::Player2 || name == ObjectNames::Bot; }

}  // namespace

const bool Gun::registered_ = [] {
    engine::registerComponent<Gun>("Gun")
        .field("mainBot", &Gun::mainBot)
        .field("audioSource", &Gun::audioSource)
        .field("clip", &Gun::clip)
        .field("bulletcounter", &Gun::bulletcounter)
        .field("weawponparticle", &Gun::weawponparticle)
        .field("isweaponparticleshown", &Gun::isweaponparticleshown)
        .field("muzzlerifle", &Gun::muzzlerifle)
        .field("isshotgun", &Gun::isshotgun)
        .field("shootfrequency", &Gun::shootfrequency)
        .field("frequencyreturn", &Gun::frequencyreturn)
        .field("pistol", &Gun::pistol)
        .field("bullet", &Gun::bullet)
        .field("owner", &Gun::owner)
        .field("gameManagement", &Gun::gameManagement)
        .field("startPosition", &Gun::startPosition)
        .field("shotGunSpawnPoses", &Gun::shotGunSpawnPoses)
        .field("bulletTemplate", &Gun::bulletTemplate)
        .field("alreadyequipped", &Gun::alreadyequipped)
        .field("thisgun", &Gun::thisgun)
        .field("ak", &Gun::ak)
        .field("bulletSpeed", &Gun::bulletSpeed)
        .field("recoilBody", &Gun::recoilBody)
        .field("isrocket", &Gun::isrocket)
        .field("isColliding", &Gun::isColliding)
        .op("interact", &Gun::interact)
        .op("interactbot", &Gun::interactbot)
        .op("particledeactive", &Gun::particledeactive)
        .op("destroyweapon", &Gun::destroyweapon);
    return true;
}();

void Gun::start() {
    // shootfrequency holds the set interval until here and is a countdown from then on, so the
    // interval is saved first. A new gun therefore waits one full interval before its first shot.
    frequencyreturn = shootfrequency;
    thisgun = &gameObject();
    if (engine::GameObject* flow = gameObject().runtime().find(ObjectNames::GameManagement))
        gameManagement = flow->getComponent<MatchFlow>();
    reportMissingParts();
}

void Gun::reportMissingParts() const {
    // The path is only composed for an error line: every gun spawned in play starts here.
    const auto where = [&] { return "Gun at '" + gameObject().path() + "'"; };
    if (!bulletTemplate) engine::Log::error(where() + " has no bulletTemplate: it fires nothing");
    if (!startPosition && !isshotgun) engine::Log::error(where() + " has no startPosition (muzzle): it fires nothing");
    if (isshotgun && shotGunSpawnPoses.size() < size_t(kShotgunPellets))
        engine::Log::error(where() + " is a shotgun with fewer than three shotGunSpawnPoses");
}

void Gun::update() {
    findOwner();
    showAmmunition();
    coolDown();
    // Covers a gun that got a parent without Interact::takeOnTouch, such as through
    // Interact::interactbot. Once alreadyequipped is set the call stops.
    if (transform().parent() && !alreadyequipped) particledeactive();
}

void Gun::findOwner() {
    if (owner || !transform().parent()) return;
    // The gun hangs below the hand anchor, so the fighter is four parents up. A shorter chain, or
    // a top object not named as one of the players or the bot, leaves owner empty and the search
    // repeats next frame.
    engine::Transform* top = transform().ancestor(kOwnerDepth);
    if (!top) return;
    const std::string& name = top->gameObject().name();
    if (name != ObjectNames::Player1 && !isPlayerTwoSide(name)) return;
    owner = &top->gameObject();
    if (MatchFlow* flow = gameManagement.get()) ammoLabel_ = flow->ammunitionLabel(name);
}

// Only the gun in a hand writes: a dropped one would fight the new gun for the label.
void Gun::showAmmunition() {
    if (owner && transform().parent() && ammoLabel_) ammoLabel_->text = std::to_string(bulletcounter);
}

void Gun::coolDown() {
    if (shootfrequency <= 0.0f) return;
    shootfrequency -= engine::Time::deltaTime();
    // Zero is the ready state that both firing methods test for. With 0.01 left and a frame of
    // 0.016 the result is -0.006, which becomes 0.
    if (shootfrequency < 0.0f) shootfrequency = 0.0f;
}

void Gun::interact() {
    if (!mainBot) mainBot = transform().root().gameObject().getComponent<ArmedBotBrain>();
    const Vec2 d = startPosition ? startPosition->transform().right() : Vec2{};
    if (bulletcounter > 0) {
        if (shootfrequency > 0.0f) return;
        playShot();
        if (isshotgun) {
            fireShotgun();
        } else {
            fireHuman(d);
        }
        // ak and pistol are independent flags, and the shotgun has already recoiled inside
        // fireShotgun. The pistol's two impulses add up to 15 + 10 = 25.
        if (ak) recoil(kRifleRecoil);
        if (pistol) {
            recoil(kPistolRecoil);
            recoil(kPistolSecondRecoil);
        }
        // A set interval of 0.2 gives a wait between 0.15 and 0.25. Drawing around
        // frequencyreturn, not around the last wait, keeps the variation from adding up.
        shootfrequency = engine::Random::range(frequencyreturn - kRateJitter, frequencyreturn + kRateJitter);
        reportShot();
    }
    if (bulletcounter == 0) destroyweapon();
}

void Gun::interactbot() {
    // The bot's path has no jitter, no recoil and no owner marks on the bullet.
    if (bulletcounter > 0 && shootfrequency <= 0.0f) {
        if (audioSource) {
            audioSource->playOneShot(clip);
            audioSource->volume = kBotShotVolume;
        }
        if (muzzlerifle) muzzlerifle->play();
        if (startPosition) {
            const Vec2 muzzle = startPosition->transform().position();
            // The line from the gun's origin to its muzzle is the flight direction. spawnBullet
            // normalises it, so the gun's length does not change the speed.
            spawnBullet(muzzle, transform().rotation(), muzzle - transform().position());
        }
        shootfrequency = frequencyreturn;
        bulletcounter -= 1;
        reportShot();
    }
    if (bulletcounter == 0) destroyweapon();
}

void Gun::playShot() {
    if (audioSource) audioSource->playOneShot(clip);
    if (muzzlerifle) muzzlerifle->play();
}

void Gun::fireHuman(Vec2 direction) {
    if (startPosition) {
        Bullet* shot = spawnBullet(startPosition->transform().position(), transform().rotation(), direction);
        if (shot) markOwner(*shot);
        if (shot && isrocket) turnRocket(shot->gameObject(), direction);
    }
    bulletcounter -= 1;
}

// One unit of ammunition per volley of three pellets.
void Gun::fireShotgun() {
    // At most three poses are used even from a longer list, and an empty one is skipped. With one
    // of three empty, the volley has two pellets and still costs one round.
    for (size_t i = 0; i < shotGunSpawnPoses.size() && i < size_t(kShotgunPellets); ++i) {
        engine::GameObject* pose = shotGunSpawnPoses[i].get();
        if (!pose) continue;
        const engine::Transform& t = pose->transform();
        if (Bullet* shot = spawnBullet(t.position(), t.rotation(), t.right())) markOwner(*shot);
    }
    bulletcounter -= 1;
    recoil(kShotgunRecoil);
}

Bullet* Gun::spawnBullet(Vec2 position, float rotation, Vec2 direction) {
    // A null result covers both a failed spawn and a spawned object without a Bullet, so callers
    // test it before marking. An object without a Bullet still flies if it has a body.
    engine::GameObject* shot = engine::instantiate(bulletTemplate, position, rotation);
    if (!shot) return nullptr;
    if (auto* body = shot->getComponent<engine::Rigidbody2D>()) body->setVelocity(direction.normalized() * bulletSpeed);
    return shot->getComponent<Bullet>();
}

void Gun::markOwner(Bullet& shot) const {
    // Reads the present root, not owner, so the bullet is credited to whoever holds the gun now.
    // The flags are set before takeOwnersLayer, which needs to know the owner.
    const std::string& holder = transform().root().gameObject().name();
    if (holder == ObjectNames::Player1) shot.isplayeronebullet = true;
    if (isPlayerTwoSide(holder)) shot.isplayertwobullet = true;
    shot.takeOwnersLayer();
}

void Gun::turnRocket(engine::GameObject& rocket, Vec2 direction) const {
    engine::Transform* body = rocket.transform().child(0);
    if (!body) return;
    const Vec2 d = direction.normalized();
    const float along = std::atan2(d.y, d.x) * engine::math::kRad2Deg;
    body->setRotation(engine::math::slerpAngle(transform().rotation(), along, engine::Time::deltaTime()));
}

// Pushes the holder's arm against the side the gun faces (its mirror, set
// while it points left, gives the side).
void Gun::recoil(float strength) {
    engine::Transform* rig = transform().ancestor(kRootDepth);
    engine::Transform* limb = rig ? rig->child(kRecoilLimbIndex) : nullptr;
    engine::Rigidbody2D* body = limb ? limb->gameObject().getComponent<engine::Rigidbody2D>() : nullptr;
    if (!body) return;
    recoilBody = body;
    // A y scale of 1 turns a strength of 8 into a push of (-8, 0), and -1 turns it into (8, 0).
    // Any other scale gives no push.
    const float facing = transform().localScale().y;
    if (facing == 1.0f) body->addForce({-strength, 0.0f}, engine::ForceMode2D::Impulse);
    if (facing == -1.0f) body->addForce({strength, 0.0f}, engine::ForceMode2D::Impulse);
}

void Gun::particledeactive() {
    if (!isweaponparticleshown) return;
    alreadyequipped = true;
    if (weawponparticle) weawponparticle->setActive(false);
}

void Gun::destroyweapon() {
    // The bot is told at once, while the gun object itself goes only after kDestroyDelay.
    if (mainBot) mainBot->destroyGun();
    gameObject().runtime().destroy(thisgun.get(), kDestroyDelay);
}

void Gun::reportShot() const {
    // Both callers have lowered bulletcounter by now, so ammo is the number left: a shot from 10
    // reports 9. The check avoids building the record while the stream is closed.
    if (!engine::EventStream::isOpen()) return;
    const engine::GameObject& holder = transform().root().gameObject();
    engine::EventStream::emit("shot",
                              engine::FieldValue::record(
                                  {{"fighter", holder.name()}, {"gun", gameObject().name()}, {"ammo", bulletcounter}}));
}

void Gun::onCollisionEnter2D(const engine::Collision2D& contact) {
    if (contact.gameObject().compareTag(Tags::Environment)) isColliding = true;
}

void Gun::onCollisionExit2D(const engine::Collision2D&) { isColliding = false; }
