#include "game/bots/Autopilot.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/common/Tags.h"
#include "game/ragdoll/Flopkin.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Interact.h"

using engine::Vec2;

namespace {

constexpr std::string_view kMove = "move";
constexpr std::string_view kFire = "fire";
constexpr std::string_view kInteract = "interact";
// A standing fighter's body centre is this high above its feet.
constexpr float kBodyHeight = 1.85f;
// A goal higher than this above the body centre is on a ledge (a gun on a
// surface more than about two units above the feet).
constexpr float kAbove = 0.6f;
// How far ahead of the shins an obstacle counts, and how high above the
// feet it must end for a jump to clear it.
constexpr float kLookAhead = 1.4f;
constexpr float kJumpClears = 3.0f;
// How high above the head a ledge keeps it from jumping straight up.
constexpr float kHeadroom = 2.6f;
// How far beside a ledge it goes before jumping up to it, or past the end
// of the floor it stands on before dropping down.
constexpr float kEdgeClearance = 0.9f;
// A goal lower than this below the body centre lies on a lower floor (a
// gun on the fighter's own floor lies about 1.7 below).
constexpr float kBelow = 2.4f;
// An opponent this near the end it would drop off at is in the way.
constexpr float kInTheWay = 1.5f;
// How far under the feet the floor it stands on is looked for.
constexpr float kFloorProbe = 0.5f;
constexpr float kGunReach = 0.25f;
// Standing this close over its gun for kGrabWait without the hand taking
// it (it was under the hand before the hand emptied), it presses interact.
constexpr float kGrabReach = 0.6f;
constexpr float kGrabWait = 0.5f;
// Moving less than this for kStuckTime while walking, or while off the
// ground (held up, tangled with the opponent), means caught; then it goes
// the other way for kDetourTime (pushing the stick fully when in the air).
// The same when the opponent has been out of its line of fire for kBlindTime.
constexpr float kProgress = 0.4f;
constexpr float kStuckTime = 1.5f;
constexpr float kDetourTime = 0.8f;
constexpr float kBlindTime = 5.0f;
constexpr float kFullStick = 1.0f;
// How far off (as a share of farDistance) it stands from an opponent above.
constexpr float kStandOffShare = 0.6f;
// A lying gun higher than it is far counts this much more. A jump lifts
// the feet about 3.1 units, so a gun more than kJumpReach above the body
// centre lies higher than one jump from here: it is climbed to by way of
// a surface in reach, or out of reach when there is none.
constexpr float kClimbCost = 1.5f;
constexpr float kJumpReach = 1.4f;
// Surfaces it climbs by: tops between kStoneStep and kStoneReach above the
// feet (the jump less a margin), looked for every kStoneSpacing, at
// kStoneSamples points to either side.
constexpr float kStoneReach = 2.75f;
constexpr float kStoneStep = 0.3f;
constexpr float kStoneSpacing = 0.5f;
constexpr int kStoneSamples = 16;
// How far beside the opponent it waits when no gun is in reach.
constexpr float kStandOff = 6.0f;

float signOf(float v) { return v < 0.0f ? -1.0f : 1.0f; }

engine::GameObject* bodyOf(engine::GameObject* fighter) {
    engine::Transform* t = fighter ? fighter->transform().find("Root/Body") : nullptr;
    return t ? &t->gameObject() : nullptr;
}

}  // namespace

Autopilot::Autopilot(int player) : Autopilot(player, Style{}) {}

Autopilot::Autopilot(int player, Style style) : player_(player), style_(style) {
    const auto& project = engine::ProjectSettings::current();
    solid_.bits = project.maskOf({"Default", "Ground", "Wall"});
    fighterLayers_.bits = project.maskOf({"Player", "Player2"});
}

void Autopilot::drive(engine::GameObject& fighter, engine::GameObject* opponent) {
    // A press lasts one frame.
    setInteract(false);
    resolve(fighter, opponent);
    if (!body_ || !creature_) return release();
    const View view = look();
    const engine::GameObject* held = hand_ ? hand_->currentInteractable.get() : nullptr;
    const Gun* gun = held ? held->getComponent<Gun>() : nullptr;
    if (gun && view.hasOpponent) fight(view, *gun);
    else fetchGun(view);
    watchProgress(view);
    if (detourFor_ > 0.0f) {
        detourFor_ -= engine::Time::deltaTime();
        steer(detourDirection_ * detourStick_, view.grounded);
    }
}

// A person who finds the fighter caught on an edge or hanging in the air,
// or the opponent out of sight for long, tries another way for a moment.
void Autopilot::watchProgress(const View& view) {
    const bool trying = sent_.x != 0.0f || !view.grounded;
    // Bobbing up and down in the air gets it nowhere.
    const float moved =
        view.grounded ? Vec2::distance(view.body, progressFrom_) : std::fabs(view.body.x - progressFrom_.x);
    if (!trying || moved > kProgress) {
        progressFrom_ = view.body;
        stuckFor_ = 0.0f;
        return;
    }
    stuckFor_ += engine::Time::deltaTime();
    if (stuckFor_ <= kStuckTime) return;
    if (view.grounded) return detour(-signOf(sent_.x));
    // Held up in the air (hooked on an edge, tangled with the opponent): hard
    // the other way, or away from the opponent when it was not pushing; and
    // when that did not free it, hard the way it pushed the next time.
    const float away = sent_.x != 0.0f || !view.hasOpponent ? -signOf(sent_.x) : signOf(view.body.x - view.opponent.x);
    pushBack_ = !pushBack_;
    detour(pushBack_ ? away : -away, kFullStick);
}

void Autopilot::detour(float direction) { detour(direction, style_.walk); }

void Autopilot::detour(float direction, float stick) {
    detourDirection_ = direction;
    detourStick_ = stick;
    detourFor_ = kDetourTime;
    stuckFor_ = 0.0f;
    blindFor_ = 0.0f;
}

void Autopilot::release() {
    steer(0.0f, false);
    setFire(false);
    setInteract(false);
    inSightFor_ = blindFor_ = stuckFor_ = detourFor_ = overGunFor_ = 0.0f;
}

// Finds the fighters' parts once per round (a new round is a new scene).
void Autopilot::resolve(engine::GameObject& fighter, engine::GameObject* opponent) {
    if (fighter_ != &fighter) {
        fighter_ = &fighter;
        body_ = bodyOf(&fighter);
        creature_ = fighter.getComponent<Flopkins::Flopkin>();
        hand_ = fighter.getComponentInChildren<Interact>();
        // Its own limbs never block its view.
        sight_.bits = (solid_.bits | fighterLayers_.bits) & ~(1u << unsigned(fighter.layer()));
    }
    if (opponent_ != opponent) {
        opponent_ = opponent;
        opponentBody_ = bodyOf(opponent);
    }
}

Autopilot::View Autopilot::look() const {
    View v;
    v.body = body_->transform().position();
    v.grounded = creature_->isGrounded;
    const bool opponentShown = opponent_ && opponent_->activeInHierarchy() && opponentBody_;
    if (opponentShown) {
        v.hasOpponent = true;
        v.opponent = opponentBody_->transform().position();
    }
    return v;
}

void Autopilot::fetchGun(const View& view) {
    setFire(false);
    inSightFor_ = 0.0f;
    // Plans are made standing: in the middle of a jump everything looks in reach.
    if (view.grounded) planFetch(view);
    if (!hasGoal_) return steer(0.0f, false);
    goToward(view, goal_, kGunReach);
    reachForGun(view);
}

// A gun that lay under the hand before the hand emptied is not taken by
// touch; a person standing over it presses interact.
void Autopilot::reachForGun(const View& view) {
    // Not only when grounded: it may stand on the gun itself.
    const bool over =
        goalIsGun_ && std::fabs(goal_.x - view.body.x) <= kGrabReach && std::fabs(goal_.y - view.body.y) <= kBelow;
    overGunFor_ = over ? overGunFor_ + engine::Time::deltaTime() : 0.0f;
    if (overGunFor_ < kGrabWait) return;
    overGunFor_ = 0.0f;
    setInteract(true);
}

void Autopilot::planFetch(const View& view) {
    engine::GameObject* gun = nearestFreeGun(view.body);
    hasGoal_ = gun != nullptr;
    goalIsGun_ = false;
    if (!gun) return;
    goal_ = gun->transform().position();
    goalIsGun_ = goal_.y - view.body.y <= kJumpReach;
    if (goalIsGun_) return;
    // Higher than a jump: up the highest surface in reach first.
    if (steppingStone(view, goal_)) return;
    // Out of reach: show itself in the open beside the opponent rather than
    // hide under a ledge for the rest of the round.
    if (view.hasOpponent) goal_ = {view.opponent.x + (view.opponent.x > 0.0f ? -kStandOff : kStandOff), view.body.y};
}

void Autopilot::fight(const View& view, const Gun& gun) {
    const bool open = lineOfFire(view, gun);
    const float dt = engine::Time::deltaTime();
    inSightFor_ = open ? inSightFor_ + dt : 0.0f;
    // Glimpses too short to fire at count as out of sight.
    const bool firing = open && inSightFor_ >= style_.reactionTime;
    blindFor_ = firing ? 0.0f : blindFor_ + dt;
    setFire(firing);
    if (blindFor_ > kBlindTime) detour(-signOf(view.opponent.x - view.body.x));
    const float toward = signOf(view.opponent.x - view.body.x);
    if (!open) {
        // An opponent up on a ledge is seen, and shot, from farther away.
        const bool above = view.opponent.y - view.body.y > kAbove;
        if (above && std::fabs(view.opponent.x - view.body.x) < style_.farDistance * kStandOffShare)
            return steer(-toward * style_.walk, view.grounded && blockedAhead(view, -toward));
        // One on a lower floor, hidden by the ledge it stands on: down to it.
        const bool below = view.body.y - view.opponent.y > kBelow;
        return goToward(view, view.opponent, below ? kGunReach : style_.closeDistance);
    }
    const float distance = Vec2::distance(view.body, view.opponent);
    if (distance < style_.closeDistance) {
        const float away = -toward;
        steer(away * style_.walk, view.grounded && blockedAhead(view, away));
    } else if (distance > style_.farDistance) {
        goToward(view, view.opponent, style_.farDistance);
    } else {
        steer(0.0f, false);
    }
}

// Walks to the goal; a goal up on a ledge is reached by stepping out from
// under the ledge and jumping beside it.
void Autopilot::goToward(const View& view, Vec2 goal, float stopWithin) {
    const float dx = goal.x - view.body.x;
    const float toward = signOf(dx);
    if (!view.grounded) return steer(std::fabs(dx) > stopWithin ? toward * style_.walk : 0.0f, false);
    float left = 0.0f, right = 0.0f;
    if (goal.y - view.body.y > kAbove) {
        if (shapeEnds(view, 1.0f, kHeadroom, left, right)) {
            const float out = view.body.x - left < right - view.body.x ? left - kEdgeClearance : right + kEdgeClearance;
            return steer(signOf(out - view.body.x) * style_.walk, false);
        }
        return steer(toward * style_.walk, true);
    }
    if (goal.y - view.body.y < -kBelow) {
        // A goal under the floor it stands on: off the end nearer the goal,
        // unless the opponent is in the way there.
        if (shapeEnds(view, -1.0f, kBodyHeight + kFloorProbe, left, right)) {
            if (goal.x > left && goal.x < right) {
                const bool leftNearer = goal.x - left < right - goal.x;
                const float nearEnd = leftNearer ? left - kEdgeClearance : right + kEdgeClearance;
                const float farEnd = leftNearer ? right + kEdgeClearance : left - kEdgeClearance;
                const float out = blocks(view, nearEnd) ? farEnd : nearEnd;
                return steer(signOf(out - view.body.x) * style_.walk, false);
            }
        } else if (const float open = openSide(view, toward); open != 0.0f) {
            // Standing on an edge (or on the gun) over a lower floor: step off.
            return steer(open * style_.walk, false);
        }
    }
    if (std::fabs(dx) <= stopWithin) return steer(0.0f, false);
    steer(toward * style_.walk, blockedAhead(view, toward));
}

// The side (-1 or 1) with no floor under it beside the body, the preferred
// one when both are open; 0 when neither is.
float Autopilot::openSide(const View& view, float preferred) const {
    const auto open = [&](float side) {
        const Vec2 from{view.body.x + side * kEdgeClearance, view.body.y};
        return !engine::Physics2D::raycast(from, {0.0f, -1.0f}, kBodyHeight + kFloorProbe, solid_);
    };
    if (open(preferred)) return preferred;
    return open(-preferred) ? -preferred : 0.0f;
}

// The opponent stands, or hangs, over the way down at x.
bool Autopilot::blocks(const View& view, float x) const {
    return view.hasOpponent && std::fabs(view.opponent.x - x) < kInTheWay && view.opponent.y > view.body.y - kBelow;
}

// The first thing on the line from the muzzle to the opponent's body is
// the opponent: what a person sees as a clear shot.
bool Autopilot::lineOfFire(const View& view, const Gun& gun) const {
    const engine::GameObject* muzzle = gun.startPosition.get();
    if (!muzzle || !opponent_) return false;
    const engine::RaycastHit2D hit = engine::Physics2D::linecast(muzzle->transform().position(), view.opponent, sight_);
    return hit && &hit.collider->transform().root().gameObject() == opponent_.get();
}

// Something ahead at the shins that a jump clears; a wall is no step (a
// fighter jumping at the arena's wall would climb out of the arena).
bool Autopilot::blockedAhead(const View& view, float direction) const {
    const float feet = view.body.y - kBodyHeight;
    const Vec2 shin{view.body.x, feet + style_.stepHeight};
    const Vec2 overhead{view.body.x, feet + kJumpClears};
    return engine::Physics2D::raycast(shin, {direction, 0.0f}, kLookAhead, solid_) &&
           !engine::Physics2D::raycast(overhead, {direction, 0.0f}, kLookAhead, solid_);
}

// The solid shape straight above (up = 1) or below (up = -1) the body
// within the reach, and where its ends are.
bool Autopilot::shapeEnds(const View& view, float up, float reach, float& leftEdge, float& rightEdge) const {
    const engine::RaycastHit2D hit = engine::Physics2D::raycast(view.body, {0.0f, up}, reach, solid_);
    if (!hit) return false;
    const engine::Bounds2D b = hit.collider->bounds();
    leftEdge = b.min.x;
    rightEdge = b.max.x;
    return true;
}

// A surface top a jump from here lands on, as the screen shows it (looked
// for straight down at points to either side): the one nearest the goal
// among those the goal is in reach from, else the highest, to climb on from.
bool Autopilot::steppingStone(const View& view, Vec2& goal) const {
    const float feet = view.body.y - kBodyHeight;
    const float goalReachedFrom = goal.y - kBodyHeight - kJumpReach;
    bool found = false;
    bool foundReaches = false;
    Vec2 best;
    for (int i = 1; i <= kStoneSamples; ++i) {
        for (float side : {-1.0f, 1.0f}) {
            const Vec2 from{view.body.x + side * float(i) * kStoneSpacing, feet + kStoneReach};
            const engine::RaycastHit2D hit =
                engine::Physics2D::raycast(from, {0.0f, -1.0f}, kStoneReach - kStoneStep, solid_);
            // A ray that starts inside a shape (a wall beside it) shows no top to land on.
            if (!hit || hit.distance <= 0.0f) continue;
            const Vec2 top{from.x, hit.point.y};
            const bool reaches = top.y >= goalReachedFrom;
            const bool better = !found || (reaches != foundReaches
                                               ? reaches
                                               : reaches ? std::fabs(top.x - goal.x) < std::fabs(best.x - goal.x)
                                                         : top.y > best.y + kStoneStep);
            if (!better) continue;
            best = top;
            found = true;
            foundReaches = reaches;
        }
    }
    if (found) goal = {best.x, best.y + kStoneStep};
    return found;
}

// The nearest gun lying free (its glow shows), a climb counting extra.
engine::GameObject* Autopilot::nearestFreeGun(Vec2 from) const {
    tagged_.clear();
    engine::Runtime::current().findAllWithTag(Tags::Equipable, tagged_);
    engine::GameObject* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (engine::GameObject* item : tagged_) {
        const Gun* gun = item->getComponent<Gun>();
        if (!gun || gun->alreadyequipped || item->transform().parent()) continue;
        const Vec2 at = item->transform().position();
        const float climb = std::fmax(0.0f, at.y - from.y);
        const float cost = std::fabs(at.x - from.x) + climb * kClimbCost;
        if (cost < bestCost) {
            best = item;
            bestCost = cost;
        }
    }
    return best;
}

void Autopilot::steer(float x, bool jump) {
    const Vec2 value{x, jump ? 1.0f : 0.0f};
    if (value == sent_) return;
    sent_ = value;
    engine::InputSystem::current().setActionValue(player_, kMove, value);
}

void Autopilot::setInteract(bool down) {
    if (down == interactDown_) return;
    interactDown_ = down;
    engine::InputSystem::current().setActionValue(player_, kInteract, down ? Vec2{1.0f, 0.0f} : Vec2{});
}

void Autopilot::setFire(bool down) {
    if (down == fireDown_) return;
    fireDown_ = down;
    engine::InputSystem::current().setActionValue(player_, kFire, down ? Vec2{1.0f, 0.0f} : Vec2{});
}
