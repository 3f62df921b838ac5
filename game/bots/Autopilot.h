#pragma once
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
}
namespace Flopkins {
class Flopkin;
}
class Gun;
class Interact;

// Plays a human fighter the way a person at the controls would: it only
// feeds the player's input actions ("move", "fire" and "interact") and only
// looks at what the screen shows: where the fighters, the free guns and the
// arena's solid shapes are. Unarmed it walks to the nearest free gun,
// jumping onto ledges and over steps, and presses interact when the hand
// does not take the gun it stands over; armed it keeps a fair distance to
// the opponent, fires while the opponent is in its line of fire and backs
// off when too close.
class Autopilot {
public:
    // How it plays; the defaults give an even match against the duel bot.
    struct Style {
        float walk = 0.35f;          // stick deflection when walking (full = 18 units/s)
        float closeDistance = 4.0f;  // backs off when the opponent is nearer
        float farDistance = 11.0f;   // walks up when the opponent is farther
        float reactionTime = 0.15f;   // the opponent must be in the open this long before it fires
        float stepHeight = 0.3f;     // obstacles ahead higher than this are jumped
    };

    explicit Autopilot(int player);
    Autopilot(int player, Style style);

    // Decides this frame's input for the fighter (its top object) against
    // the opponent's top object; the input reaches the fighter next frame.
    void drive(engine::GameObject& fighter, engine::GameObject* opponent);
    // Lets go of the stick and the fire button.
    void release();

private:
    // What one frame shows of the two fighters.
    struct View {
        engine::Vec2 body;
        bool grounded = false;
        bool hasOpponent = false;
        engine::Vec2 opponent;
    };

    void resolve(engine::GameObject& fighter, engine::GameObject* opponent);
    View look() const;
    void fetchGun(const View& view);
    void planFetch(const View& view);
    void fight(const View& view, const Gun& gun);
    void reachForGun(const View& view);
    void goToward(const View& view, engine::Vec2 goal, float stopWithin);
    bool lineOfFire(const View& view, const Gun& gun) const;
    bool blockedAhead(const View& view, float direction) const;
    bool blocks(const View& view, float x) const;
    float openSide(const View& view, float preferred) const;
    bool shapeEnds(const View& view, float up, float reach, float& leftEdge, float& rightEdge) const;
    bool steppingStone(const View& view, engine::Vec2& goal) const;
    engine::GameObject* nearestFreeGun(engine::Vec2 from) const;
    void watchProgress(const View& view);
    void detour(float direction);
    void detour(float direction, float stick);
    void steer(float x, bool jump);
    void setFire(bool down);
    void setInteract(bool down);

    int player_;
    Style style_;
    engine::LayerMask solid_;
    engine::LayerMask fighterLayers_;
    engine::LayerMask sight_;
    engine::Ref<engine::GameObject> fighter_;
    engine::Ref<engine::GameObject> body_;
    engine::Ref<Flopkins::Flopkin> creature_;
    engine::Ref<Interact> hand_;
    engine::Ref<engine::GameObject> opponent_;
    engine::Ref<engine::GameObject> opponentBody_;
    float inSightFor_ = 0.0f;
    float blindFor_ = 0.0f;
    float stuckFor_ = 0.0f;
    float detourFor_ = 0.0f;
    float detourDirection_ = 1.0f;
    float detourStick_ = 0.0f;
    float overGunFor_ = 0.0f;
    engine::Vec2 progressFrom_;
    engine::Vec2 goal_;
    bool hasGoal_ = false;
    bool goalIsGun_ = false;
    bool fireDown_ = false;
    bool interactDown_ = false;
    bool pushBack_ = false;
    engine::Vec2 sent_;
    mutable std::vector<engine::GameObject*> tagged_;
};
