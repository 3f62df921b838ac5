/*
 * Turns the muscles of a chain of jointed limbs toward a target while the hand holds an item.
 * buildChain walks from firstLimb through the connected bodies and stores the chain body side
 * first, with one length per segment. On each late update solve copies the live limb positions,
 * shifts only those copies, and writeMuscleTargets converts the directions between them into
 * muscle angles. Since the points are read afresh each time, the solver starts from where physics
 * has really put the limbs. The three chain vectors are sized together in buildChain, and the
 * solving methods rely on that.
 */
#include "game/ragdoll/RagdollLimbIK.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumCodec.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"

using engine::Vec2;

namespace {

// One table serves both read and write, so a resolver is saved under the name it is loaded by.
constexpr std::pair<std::string_view, RagdollLimbIK::ChainLengthResolver> kResolvers[] = {
    {"Automatic", RagdollLimbIK::ChainLengthResolver::Automatic},
    {"Manually", RagdollLimbIK::ChainLengthResolver::Manually},
};

// A rig whose joints loop back on themselves would walk forever.
constexpr int kMaxChainSteps = 64;
// The angle of a muscle target is measured from a limb hanging straight down.
constexpr Vec2 kHangingDown{0.0f, -1.0f};

const auto ragdollLimbIKRegistration = engine::registerComponent<RagdollLimbIK>("RagdollLimbIK")
                                           .field("firstRagdoll", &RagdollLimbIK::firstRagdoll)
                                           .field("secondRagdoll", &RagdollLimbIK::secondRagdoll)
                                           .field("ınteract", &RagdollLimbIK::ınteract)
                                           .field("ikTarget", &RagdollLimbIK::ikTarget)
                                           .field("firstLimb", &RagdollLimbIK::firstLimb)
                                           .field("lastLimb", &RagdollLimbIK::lastLimb)
                                           .field("chainLengthResolver", &RagdollLimbIK::chainLengthResolver)
                                           .field("chainLength", &RagdollLimbIK::chainLength)
                                           .field("isActive", &RagdollLimbIK::isActive)
                                           .field("iterations", &RagdollLimbIK::iterations)
                                           .field("isUseIKForce", &RagdollLimbIK::isUseIKForce)
                                           .field("ikMuscleForce", &RagdollLimbIK::ikMuscleForce)
                                           .field("forceLimbToBeActive", &RagdollLimbIK::forceLimbToBeActive)
                                           .field("angleOffset", &RagdollLimbIK::angleOffset)
                                           .field("drawGizmos", &RagdollLimbIK::drawGizmos)
                                           .field("gizmoSize", &RagdollLimbIK::gizmoSize)
                                           .field("gizmoColor", &RagdollLimbIK::gizmoColor);

}  // namespace

bool engine::FieldCodec<RagdollLimbIK::ChainLengthResolver>::read(RagdollLimbIK::ChainLengthResolver& out,
                                                                  const FieldValue& j, LoadContext& ctx) {
    return EnumCodec{kResolvers}.read(out, j, ctx);
}

engine::FieldValue engine::FieldCodec<RagdollLimbIK::ChainLengthResolver>::write(
    RagdollLimbIK::ChainLengthResolver resolver) {
    return EnumCodec{kResolvers}.write(resolver);
}

void RagdollLimbIK::awake() { buildChain(); }

void RagdollLimbIK::lateUpdate() {
    const bool holding = handHoldsItem();
    // isActive still holds the state of the previous run, so the two targets are zeroed only in
    // the first run after the hand empties; later runs return below and leave muscleRotation to
    // other code.
    if (!holding && isActive) {
        if (firstRagdoll && secondRagdoll) {
            firstRagdoll->muscleRotation = 0.0f;
            secondRagdoll->muscleRotation = 0.0f;
        }
        isActive = false;
    }
    if (holding) {
        isActive = true;
    } else if (!isActive) {
        return;
    }
    if (!ikTarget || !firstLimb) return;
    // A chainLength or resolver changed at run time shows up here as a mismatch and rebuilds the
    // chain. The max keeps a negative length from turning into a huge size_t.
    if (limbLenghts.size() != size_t(std::max(chainLength, 0)) || chainLengthResolver != currentChainLengthResolver)
        buildChain();
    solve();
}

bool RagdollLimbIK::handHoldsItem() const {
    const HandSlot* hand = ınteract.get();
    return hand && hand->heldItem();
}

// The object of the body that the limb's joint holds on to.
engine::GameObject* RagdollLimbIK::nextLink(const engine::GameObject& limb) {
    const engine::Joint2D* joint = limb.getComponent<engine::Joint2D>();
    // A limb with no joint, or a joint with no connected body, ends the chain.
    engine::Rigidbody2D* body = joint ? joint->connectedBody() : nullptr;
    return body ? &body->gameObject() : nullptr;
}

// Links walked from firstLimb until end (or until the chain runs out).
int RagdollLimbIK::stepsUntil(const engine::GameObject* end) const {
    int steps = 0;
    for (engine::GameObject* at = firstLimb.get(); at && at != end && steps < kMaxChainSteps; ++steps) {
        at = nextLink(*at);
        // Leaving by break skips the increment, so the missing link past the last body is not
        // counted: a hand joined to a forearm joined to a torso gives 2. An end that is not on the
        // chain gives the same full count.
        if (!at) break;
    }
    return steps;
}

void RagdollLimbIK::buildChain() {
    const int maximum = stepsUntil(nullptr);
    currentChainLengthResolver = chainLengthResolver;
    // Without an end limb there is nothing to count to, so the configured chainLength is used. An
    // Automatic setting then differs from the recorded mode, which makes lateUpdate build again
    // until an end is assigned.
    if (!lastLimb) {
        currentChainLengthResolver = ChainLengthResolver::Manually;
    } else if (currentChainLengthResolver == ChainLengthResolver::Automatic) {
        chainLength = stepsUntil(lastLimb.get());
    }
    // The clamped value goes back into the field, so the size check in lateUpdate matches after a
    // build even if more links were asked for than exist.
    chainLength = std::clamp(chainLength, 0, maximum);

    const size_t points = size_t(chainLength) + 1;
    limbs.assign(points, {});
    limbPositions.assign(points, {});
    limbLenghts.assign(size_t(chainLength), 0.0f);
    engine::GameObject* at = firstLimb.get();
    // Filled from the back: with chainLength 2, firstLimb lands at index 2 and the limb nearest
    // the body at 0. Limb i + 1 is thus already in place when length i is measured, from the pose
    // at build time.
    for (size_t i = points; i-- > 0 && at; at = nextLink(*at)) {
        limbs[i] = at;
        if (i + 1 < points && limbs[i + 1])
            limbLenghts[i] = Vec2::distance(at->transform().position(), limbs[i + 1]->transform().position());
    }
}

void RagdollLimbIK::solve() {
    for (size_t i = 0; i < limbs.size(); ++i) {
        if (limbs[i]) limbPositions[i] = limbs[i]->transform().position();
    }
    const Vec2 target = ikTarget->transform().position();
    float reach = 0.0f;
    for (float length : limbLenghts) reach += length;
    // With chainLength 0 the reach is 0, so the stretch branch runs, moves nothing, and the single
    // limb is aimed straight at the target.
    if (Vec2::distance(limbPositions[0], target) < reach) {
        reachWithin(target);
    } else {
        stretchToward(target);
    }
    writeMuscleTargets(target);
}

// Backward from the target, then forward from the fixed body-side end.
void RagdollLimbIK::reachWithin(Vec2 target) {
    std::vector<Vec2>& p = limbPositions;
    const size_t n = p.size();
    for (int pass = 0; pass < iterations; ++pass) {
        p[n - 1] = target;
        // Stops at index 1, so the body-side point stays where the body holds it.
        for (size_t i = n - 1; i-- > 1;) p[i] = p[i + 1] + (p[i] - p[i + 1]).normalized() * limbLenghts[i];
        // Restores the segment lengths from the fixed end, which may pull the tip off the target
        // again; further passes narrow that gap. Points (0,0), (0,-1), (0,-2) with target (1,-1)
        // settle in one pass at (0,0), (0,-1), (1,-1).
        for (size_t i = 0; i + 1 < n; ++i) p[i + 1] = p[i] + (p[i + 1] - p[i]).normalized() * limbLenghts[i];
    }
}

void RagdollLimbIK::stretchToward(Vec2 target) {
    const Vec2 d = (target - limbPositions[0]).normalized();
    // Lays the segments end to end on one line: lengths 1 and 1 from (0,0) toward (5,0) give (1,0)
    // and (2,0).
    for (size_t i = 1; i < limbPositions.size(); ++i) limbPositions[i] = limbPositions[i - 1] + d * limbLenghts[i - 1];
}

void RagdollLimbIK::writeMuscleTargets(Vec2 target) {
    const size_t n = limbPositions.size();
    for (size_t i = 0; i < n; ++i) {
        RagdollLimb* limb = limbs[i] ? limbs[i]->getComponent<RagdollLimb>() : nullptr;
        if (!limb) continue;
        const Vec2 aim = i + 1 < n ? limbPositions[i + 1] : target;
        const Vec2 d = (aim - limbPositions[i]).normalized();
        // Repeated on every solve, so a muscle switched off elsewhere comes back on while the item
        // is held.
        if (forceLimbToBeActive) limb->isMuscleActive = true;
        if (isUseIKForce) limb->muscleForce = ikMuscleForce;
        // A limb already on its aim point has no direction; it gets 0 plus the offset. Straight
        // down is also 0, and level is 90 or -90 depending on the side.
        const float angle = d == Vec2{} ? 0.0f : engine::math::signedAngle(kHangingDown, d);
        limb->muscleRotation = angle + angleOffset;
    }
}
