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
// A standing fighter's body centre is this high above its feet.
constexpr float kBodyHeight = 1.85f;
// A goal higher than this above the body centre is on a ledge (a gun on a
// surface more than about two units above the feet).
constexpr float kAbove = 0.6f;
// How far ahead of the shins an obstacle counts.
constexpr float kLookAhead = 1.4f;
// How high above the head a ledge keeps it from jumping straight up.
constexpr float kHeadroom = 2.6f;
// How far beside a ledge it goes before jumping up to it, or past the end
// of the floor it stands on before dropping down.
constexpr float kEdgeClearance = 0.9f;
// A goal lower than this below the body centre lies on a lower floor (a
// gun on the fighter's own floor lies about 1.7 below).
constexpr float kBelow = 2.4f;
// How far under the feet the floor it stands on is looked for.
constexpr float kFloorProbe = 0.5f;
constexpr float kGunReach = 0.25f;
// Moving less than this for kStuckTime while walking means caught; then
// it goes the other way for kDetourTime. The same when the opponent has
// been out of its line of fire for kBlindTime.
constexpr float kProgress = 0.4f;
constexpr float kStuckTime = 1.5f;
constexpr float kDetourTime = 0.8f;
constexpr float kBlindTime = 5.0f;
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
        steer(detourDirection_ * style_.walk, view.grounded);
    }
}

// A person who finds the fighter caught on an edge, or the opponent out of
// sight for long, tries another way for a moment.
void Autopilot::watchProgress(const View& view) {
    if (sent_.x == 0.0f || Vec2::distance(view.body, progressFrom_) > kProgress) {
        progressFrom_ = view.body;
        stuckFor_ = 0.0f;
        return;
    }
    stuckFor_ += engine::Time::deltaTime();
    if (stuckFor_ > kStuckTime) detour(-signOf(sent_.x));
}

void Autopilot::detour(float direction) {
    detourDirection_ = direction;
    detourFor_ = kDetourTime;
    stuckFor_ = 0.0f;
    blindFor_ = 0.0f;
}

void Autopilot::release() {
    steer(0.0f, false);
    setFire(false);
    inSightFor_ = blindFor_ = stuckFor_ = detourFor_ = 0.0f;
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
}

void Autopilot::planFetch(const View& view) {
    engine::GameObject* gun = nearestFreeGun(view.body);
    hasGoal_ = gun != nullptr;
    if (!gun) return;
    goal_ = gun->transform().position();
    if (goal_.y - view.body.y <= kJumpReach) return;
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
    blindFor_ = open ? 0.0f : blindFor_ + dt;
    setFire(open && inSightFor_ >= style_.reactionTime);
    if (blindFor_ > kBlindTime) detour(-signOf(view.opponent.x - view.body.x));
    const float toward = signOf(view.opponent.x - view.body.x);
    if (!open) {
        // An opponent up on a ledge is seen, and shot, from farther away.
        const bool above = view.opponent.y - view.body.y > kAbove;
        if (above && std::fabs(view.opponent.x - view.body.x) < style_.farDistance * kStandOffShare)
            return steer(-toward * style_.walk, view.grounded && blockedAhead(view, -toward));
        return goToward(view, view.opponent, style_.closeDistance);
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
    // A goal under the floor it stands on: off the end nearer the goal.
    if (goal.y - view.body.y < -kBelow && shapeEnds(view, -1.0f, kBodyHeight + kFloorProbe, left, right) &&
        goal.x > left && goal.x < right) {
        const float out = goal.x - left < right - goal.x ? left - kEdgeClearance : right + kEdgeClearance;
        return steer(signOf(out - view.body.x) * style_.walk, false);
    }
    if (std::fabs(dx) <= stopWithin) return steer(0.0f, false);
    steer(toward * style_.walk, blockedAhead(view, toward));
}

// The first thing on the line from the muzzle to the opponent's body is
// the opponent: what a person sees as a clear shot.
bool Autopilot::lineOfFire(const View& view, const Gun& gun) const {
    const engine::GameObject* muzzle = gun.startPosition.get();
    if (!muzzle || !opponent_) return false;
    const engine::RaycastHit2D hit = engine::Physics2D::linecast(muzzle->transform().position(), view.opponent, sight_);
    return hit && &hit.collider->transform().root().gameObject() == opponent_.get();
}

bool Autopilot::blockedAhead(const View& view, float direction) const {
    const Vec2 shin{view.body.x, view.body.y - kBodyHeight + style_.stepHeight};
    return bool(engine::Physics2D::raycast(shin, {direction, 0.0f}, kLookAhead, solid_));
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
            if (!hit) continue;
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

void Autopilot::setFire(bool down) {
    if (down == fireDown_) return;
    fireDown_ = down;
    engine::InputSystem::current().setActionValue(player_, kFire, down ? Vec2{1.0f, 0.0f} : Vec2{});
}
