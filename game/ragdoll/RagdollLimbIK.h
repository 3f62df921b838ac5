#pragma once
#include <vector>


#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "game/ragdoll/HandSlot.h"
#include "game/ragdoll/RagdollLimb.h"

// Aims an arm while its hand holds an item: an iterative two-pass reach
// over the chain of arm limbs, from the shoulder toward `ikTarget`, whose
// solved segment directions become the limbs' muscle targets. The muscles
// then swing the physical arm (and the gun in the hand); the solver never
// moves a limb itself. When the hand empties, the two arm targets go back
// to 0 once and the solver rests.
class RagdollLimbIK : public engine::Component {
public:
    enum class ChainLengthResolver { Automatic = 0, Manually = 1 };

    engine::Ref<RagdollLimb> firstRagdoll;
    engine::Ref<RagdollLimb> secondRagdoll;
    engine::Ref<HandSlot> ınteract;
    engine::Ref<engine::GameObject> ikTarget;
    engine::Ref<engine::GameObject> firstLimb;
    engine::Ref<engine::GameObject> lastLimb;
    ChainLengthResolver chainLengthResolver = ChainLengthResolver::Manually;

private:
    ChainLengthResolver currentChainLengthResolver = ChainLengthResolver::Automatic;

public:
    int chainLength = 0;
    bool isActive = false;
    int iterations = 10;
    bool isUseIKForce = true;
    float ikMuscleForce = 1.0f;
    bool forceLimbToBeActive = true;
    float angleOffset = 0.0f;
    bool drawGizmos = false;
    float gizmoSize = 0.075f;
    engine::Color gizmoColor{0.0f, 0.0f, 1.0f, 1.0f};

private:
    // Root first: index 0 is the body-side end, the last index `firstLimb`.
    std::vector<engine::Ref<engine::GameObject>> limbs;
    std::vector<engine::Vec2> limbPositions;
    std::vector<float> limbLenghts;

public:
    void awake() override;
    void lateUpdate() override;

private:
    static engine::GameObject* nextLink(const engine::GameObject& limb);
    int stepsUntil(const engine::GameObject* end) const;
    void buildChain();
    bool handHoldsItem() const;
    void solve();
    void reachWithin(engine::Vec2 target);
    void stretchToward(engine::Vec2 target);
    void writeMuscleTargets(engine::Vec2 target);
};

template <>
struct engine::FieldCodec<RagdollLimbIK::ChainLengthResolver> {
    static const char* typeName() { return "chain length resolver"; }
    static bool read(RagdollLimbIK::ChainLengthResolver& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(RagdollLimbIK::ChainLengthResolver resolver);
};
