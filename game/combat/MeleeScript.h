#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"

namespace engine {
struct Collision2D;
}
class PlayerHealth;

// A blade fixed on a fighter, three levels below the fighter's object
// (blade, limb, "Root", fighter). Striking a fighter's limb costs that
// fighter a knife hit, once until the blade leaves the body again; striking
// a level enemy costs it a rifle hit on every new contact, while the
// blade's own fighter lives. A strike that does not kill shows the dagger
// effect. The blade does not tell its own fighter from others: the
// collision layers keep it off its own body.
class MeleeScript : public engine::Component {
public:
    // The blade rests inside a fighter's body: no new fighter damage until
    // that contact ends.
    bool inBody = false;
    engine::TemplateRef daggerparticle;
    engine::Ref<PlayerHealth> playerHealth;

    void start() override;
    void onCollisionEnter2D(const engine::Collision2D& contact) override;
    void onCollisionExit2D(const engine::Collision2D& contact) override;

private:
    static const bool registered_;

    void strikeFighter(const engine::Collision2D& contact);
    void strikeEnemy(const engine::Collision2D& contact);
    bool ownerAlive() const;
};
