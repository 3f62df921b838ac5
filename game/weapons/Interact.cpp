/*
 * Lets a fighter's hand pick up, use and drop items. A trigger touch stores nearestInteractable
 * and, if the hand is empty, takes it; take hangs the item on the parent anchor and stores it in
 * currentInteractable, which Shoot, OnAttack and the per-frame key check then use through its
 * IInteractable. Collisions between item and holder are switched shape by shape through
 * rootShapes_, a shared list that gatherRootShapes has to fill for the item before setCollisions
 * reads it.
 */
#include "game/weapons/Interact.h"

#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EventStream.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/common/ObjectNames.h"
#include "game/common/StoredSettings.h"
#include "game/common/Tags.h"
#include "game/health/PlayerHealth.h"
#include "game/ragdoll/RagdollLimb.h"
#include "game/ragdoll/RotationFlipper.h"
#include "game/weapons/Equipable.h"
#include "game/weapons/Gun.h"
#include "game/weapons/IInteractable.h"

namespace {

constexpr std::string_view kInteractAction = "interact";
constexpr std::string_view kAttackAction = "attack";
constexpr std::string_view kAimAction = "aim";
// The on-screen fire button feeds this action.
constexpr std::string_view kFireAction = "fire";

const auto interactRegistration = engine::registerComponent<Interact>("Interact")
                                      .field("aicontrol", &Interact::aicontrol)
                                      .field("root", &Interact::root)
                                      .field("pressed", &Interact::pressed)
                                      .field("released", &Interact::released)
                                      .field("parent", &Interact::parent)
                                      .field("nearestInteractable", &Interact::nearestInteractable)
                                      .field("currentInteractable", &Interact::currentInteractable)
                                      .field("aimPosition", &Interact::aimPosition)
                                      .field("onattackwithoutweapon", &Interact::onattackwithoutweapon)
                                      .field("playerHealth", &Interact::playerHealth)
                                      .field("player2", &Interact::player2)
                                      .field("arm1", &Interact::arm1)
                                      .field("arm2", &Interact::arm2)
                                      .field("whatplayer", &Interact::whatplayer)
                                      .field("isdown", &Interact::isdown)
                                      .field("joystick", &Interact::joystick)
                                      .op("PointerDownUp", &Interact::PointerDownUp)
                                      .op("Shoot", &Interact::Shoot)
                                      .op("interactbot", &Interact::interactbot)
                                      .op("check", &Interact::check);

// A fighter of any other name, such as the bot, gets an empty key, and check then stops before
// reading the keyboard.
engine::Key keyOfFighter(std::string_view fighterName) {
    if (fighterName == ObjectNames::Player2) return engine::Key::named("F");
    if (fighterName == ObjectNames::Player1) return engine::Key::named("L");
    return {};
}

}  // namespace

void Interact::start() {
    engine::GameObject* self = fighter();
    if (self) playerHealth = self->getComponent<PlayerHealth>();
    whatplayer = StoredSettings::whatplayer.read();
    if (engine::Transform* hand = transform().parent()) handLimb_ = hand->gameObject().getComponent<RagdollLimb>();
    fireKey_ = keyOfFighter(self ? std::string_view(self->name()) : std::string_view());
    if (!parent || !root) {
        const std::string where = "Interact at '" + gameObject().path() + "'";
        if (!parent) engine::Log::error(where + " has no hand anchor (parent): it holds nothing");
        if (!root) engine::Log::error(where + " has no root: held items collide with the holder");
    }
    listenToInput();
}

void Interact::update() {
    // Runs first so that a weapon taken now can already be used by check in the same frame, and so
    // that the hand no longer counts as empty when the muscle is switched off below.
    takeWeaponLeftInReach();
    check();
    if (!currentInteractable && handLimb_) handLimb_->isMuscleActive = false;
    // isdown stays set while the on-screen button is held, so this fires each frame and the gun's
    // countdown spaces the shots.
    if (whatplayer == 1 && isdown) Shoot();
}

// Hand object -> hand limb -> "Root" -> fighter.
engine::GameObject* Interact::fighter() const {
    const engine::Transform* t = &transform();
    // A chain shorter than three steps gives null, which start takes as no health, key or input,
    // and which reportPickup replaces with the hand's own name.
    for (int up = 0; up < 3 && t; ++up) t = t->parent();
    return t ? &t->gameObject() : nullptr;
}

// A hand with no health to read (a rig on its own) counts as alive.
bool Interact::dead() const { return playerHealth && playerHealth->health <= 0.0f; }

void Interact::listenToInput() {
    engine::GameObject* self = fighter();
    engine::PlayerInput* input = self ? self->getComponent<engine::PlayerInput>() : nullptr;
    if (!input) return;
    input->listen(kInteractAction, *this, [this](const engine::ActionContext& c) { OnInteract(c); });
    // One shot a press: a button is started and performed at once.
    input->listen(kAttackAction, *this, [this](const engine::ActionContext& c) {
        if (c.performed()) OnAttack(c);
    });
    input->listen(kAimAction, *this, [this](const engine::ActionContext& c) { OnAim(c); });
    input->listen(kFireAction, *this, [this](const engine::ActionContext& c) { onFireButton(c); });
}

// Press and release each flip the button state once, even when one of
// them was missed (pressed before the hand started listening).
void Interact::onFireButton(const engine::ActionContext& context) {
    if ((context.started() && !isdown) || (context.cancelled() && isdown)) PointerDownUp();
}

void Interact::check() {
    // Unlike dead, this needs a real health component: a rig without one can fire through OnAttack
    // or Shoot, but not by key.
    if (!playerHealth || !fireKey_.valid() || playerHealth->health <= 0.0f) return;
    fireOnKey();
}

// Holding the key fires every frame; the gun's own rate spaces the shots.
void Interact::fireOnKey() {
    const engine::ControlReading k = engine::InputSystem::current().key(fireKey_);
    if (k.pressedThisFrame) pressed = true;
    // pressed latches from press to release, so only a press seen by this hand starts the fire.
    // The release frame does not fire. The key has no action context of its own, so the last
    // stored one is passed on.
    if (!k.releasedThisFrame && pressed) {
        OnAttack(contextholder);
        released = true;
    }
    if (k.releasedThisFrame) pressed = false;
}

void Interact::OnAttack(const engine::ActionContext& context) {
    contextholder = context;
    if (currentInteractable && !dead()) useHeldItem();
}

void Interact::Shoot() {
    if (joystick && currentInteractable && !dead()) useHeldItem();
}

void Interact::PointerDownUp() { isdown = !isdown; }

void Interact::useHeldItem() {
    onattackwithoutweapon = false;
    if (IInteractable* item = currentInteractable->getComponent<IInteractable>()) item->interact();
}

void Interact::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& item = other.gameObject();
    if (!item.compareTag(Tags::Equipable)) return;
    Gun* gun = item.getComponent<Gun>();
    if (gun && gun->alreadyequipped) {
        // Only the touched shape goes, not the gun. destroyIfShapeless looks for that missing
        // shape when a holder lets go.
        item.runtime().destroy(&other);
        return;
    }
    nearestInteractable = &item;
    if (!currentInteractable) takeOnTouch(item, other);
}

void Interact::takeOnTouch(engine::GameObject& item, engine::Collider2D& touching) {
    // setCollisions works on the last gathered list, so it is refilled first. Collisions go off
    // before the item is moved into the hand, where it would push against the holder's own shapes.
    gatherRootShapes(item);
    setCollisions(touching, false);
    take(item);
    if (Gun* gun = item.getComponent<Gun>()) {
        // Set directly because particledeactive marks only guns with isweaponparticleshown. The
        // glow has to be hidden here too, because Gun::update no longer tries once the flag is
        // set.
        gun->alreadyequipped = true;
        gun->particledeactive();
    }
    if (aicontrol) aicontrol->setHasWeapon(true);
}

// A free weapon the hand reached while it still held one is taken once the
// hand is empty (its gun used up and destroyed), as if just touched: its
// touch has begun already and will not begin again while the hand rests on it.
void Interact::takeWeaponLeftInReach() {
    engine::GameObject* item = nearestInteractable.get();
    if (!item || currentInteractable || dead()) return;
    const Gun* gun = item->getComponent<Gun>();
    engine::Collider2D* shape = item->getComponent<engine::Collider2D>();
    // takeOnTouch sets alreadyequipped and drop leaves it set, so a gun this hand has just let go
    // is not taken back on the next frame.
    if (gun && !gun->alreadyequipped && shape) takeOnTouch(*item, *shape);
}

void Interact::onTriggerExit2D(engine::Collider2D& other) {
    // After touching one item and then a second, leaving the first must not forget the second.
    if (other.gameObject().compareTag(Tags::Equipable) && nearestInteractable == &other.gameObject())
        nearestInteractable.reset();
}

void Interact::OnInteract(const engine::ActionContext& context) {
    // A press also reports performed; without this check one press would drop and take more than
    // once.
    if (!context.started()) return;
    if (engine::GameObject* held = currentInteractable.get()) {
        // Has to come before setCollisions even for an item that still has its shape, since it
        // also fills rootShapes_ for it.
        destroyIfShapeless(*held);
        if (engine::Collider2D* shape = held->getComponent<engine::Collider2D>()) setCollisions(*shape, true);
        drop(*held);
    }
    if (nearestInteractable && !currentInteractable) take(*nearestInteractable);
    // Still empty means nothing was in reach, or take gave up for want of an anchor. Only the
    // second case leaves an item here whose flip is switched off.
    if (!currentInteractable) {
        auto* flipper = nearestInteractable ? nearestInteractable->getComponent<RotationFlipper>() : nullptr;
        if (flipper) flipper->activeRotationFlip = false;
        if (handLimb_) handLimb_->muscleRotation = 0.0f;
    }
}

void Interact::interactbot() {
    if (engine::GameObject* held = currentInteractable.get()) {
        gatherRootShapes(*held);
        if (engine::Collider2D* shape = held->getComponent<engine::Collider2D>()) setCollisions(*shape, true);
        drop(*held);
    }
    if (engine::GameObject* item = nearestInteractable.get(); item && !currentInteractable) {
        gatherRootShapes(*item);
        if (engine::Collider2D* shape = item->getComponent<engine::Collider2D>()) setCollisions(*shape, false);
        take(*item);
    }
}

void Interact::OnAim(const engine::ActionContext&) {
    // Aiming does nothing here while the fighter lives; the first aim input after death makes the
    // hand let go.
    if (!dead()) return;
    if (engine::GameObject* held = currentInteractable.get()) {
        destroyIfShapeless(*held);
        drop(*held);
    }
}

void Interact::take(engine::GameObject& item) {
    engine::GameObject* anchor = parent.get();
    if (!anchor) return;
    engine::Transform& t = item.transform();
    t.setParent(&anchor->transform(), false);
    t.setPosition(anchor->transform().position());
    if (auto* body = item.getComponent<engine::Rigidbody2D>()) {
        body->setKinematic(true);
        // A kinematic body keeps its speed; the held item moves only with the hand.
        body->setVelocity({});
        body->setAngularVelocity(0.0f);
    }
    // The offset is added to the hand's angle: an offset of 90 with the anchor at 30 gives 120. An
    // item without Equipable gets no such turn.
    if (auto* equipable = item.getComponent<Equipable>())
        t.setRotation(equipable->rotationOffset + engine::math::normalizeAngle(anchor->transform().rotation()));
    if (auto* flipper = item.getComponent<RotationFlipper>()) flipper->activeRotationFlip = true;
    currentInteractable = &item;
    reportPickup(item);
}

void Interact::reportPickup(const engine::GameObject& item) const {
    if (!engine::EventStream::isOpen()) return;
    const engine::GameObject* self = fighter();
    engine::EventStream::emit(
        "pickup", engine::FieldValue::record({{"fighter", self ? self->name() : gameObject().name()}, {"gun", item.name()}}));
}

// Undoes take, but leaves collisions with the holder as they are, so a caller that wants them back
// calls setCollisions first.
void Interact::drop(engine::GameObject& item) {
    if (auto* body = item.getComponent<engine::Rigidbody2D>()) body->setKinematic(false);
    if (auto* flipper = item.getComponent<RotationFlipper>()) flipper->activeRotationFlip = false;
    item.transform().setParent(nullptr, true);
    currentInteractable.reset();
}

// The holder's shapes, leaving out the item's own (a held item sits below root).
void Interact::gatherRootShapes(const engine::GameObject& item) {
    rootShapes_.clear();
    // Without a root the list stays empty, so setCollisions changes nothing and destroyIfShapeless
    // destroys nothing.
    if (!root) return;
    root->getComponentsInChildren<engine::Collider2D>(rootShapes_);
    std::erase_if(rootShapes_,
                  [&item](const engine::Collider2D* s) { return s->transform().isChildOf(item.transform()); });
}

void Interact::setCollisions(engine::Collider2D& itemShape, bool collide) {
    // The engine call takes an ignore flag, hence the negation: collide as false passes true. It
    // covers this one item shape against each gathered shape of the holder.
    for (engine::Collider2D* s : rootShapes_) engine::Physics2D::ignoreCollision(itemShape, *s, !collide);
}

// An item whose shape was taken off (another hand touched it while held)
// is destroyed rather than let go.
void Interact::destroyIfShapeless(engine::GameObject& item) {
    gatherRootShapes(item);
    if (!rootShapes_.empty() && !item.getComponent<engine::Collider2D>()) item.runtime().destroy(&item);
}
