/*
 * Judges frame by frame whether a bot still gets nearer its target or hurts its opponent, and when
 * it does neither, picks a short move to override its walking. `update` is the entry: a new target
 * or armed state resets the watch, a running move goes on, then progress is tested, and only after
 * that can a new move start. The helpers share the last progress mark and the move counters.
 */
#include "game/bots/StuckWatch.h"

#include <algorithm>

using engine::Vec2;

namespace {

float signOrZero(float x) { return x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f); }

}  // namespace

StuckWatch::Steer StuckWatch::update(const Sample& sample) {
    if (!watching_ || sample.targetId != targetId_ || sample.armed != armed_) restartWatch(sample);
    if (recovery_ != Move::None) {
        // Progress is not tested while a move runs, so getting closer does not cut it short; jump
        // stays false here, so each move asks for its jump once.
        if (sample.time < recoveryEnds_ && !climbedOver(sample)) return {recovery_, recoveryWalk_, false, false};
        // A fresh watch from where the move left the bot.
        recovery_ = Move::None;
        markProgress(sample);
    }
    if (madeProgress(sample)) {
        markProgress(sample);
        fruitlessMoves_ = 0;
        return {};
    }
    if (sample.time - progressAt_ < kPatience && !hangsStill(sample)) return {};
    return startRecovery(sample);
}

void StuckWatch::restartWatch(const Sample& sample) {
    watching_ = true;
    targetId_ = sample.targetId;
    armed_ = sample.armed;
    recovery_ = Move::None;
    fruitlessMoves_ = 0;
    markProgress(sample);
}

void StuckWatch::markProgress(const Sample& sample) {
    // The present distance is stored even if it is larger than the last one, as after a hit on the
    // opponent.
    bestDistance_ = Vec2::distance(sample.body, sample.target);
    opponentHealth_ = sample.opponentHealth;
    progressAt_ = sample.time;
}

// A climb ends once the body is above its target, before a lift carries it
// on to the ceiling.
bool StuckWatch::climbedOver(const Sample& sample) const {
    return recovery_ == Move::Climb && sample.body.y > sample.target.y + kClimbDepth;
}

bool StuckWatch::hangsStill(const Sample& sample) {
    if (sample.grounded || Vec2::distance(sample.body, stillAt_) > kStillStep) {
        stillAt_ = sample.body;
        stillSince_ = sample.time;
        return false;
    }
    // The second test keeps a bot that still hangs after a move from starting another before 0.8 s
    // have passed.
    return sample.time - stillSince_ >= kHangPatience && sample.time - progressAt_ >= kHangPatience;
}

bool StuckWatch::madeProgress(const Sample& sample) const {
    if (Vec2::distance(sample.body, sample.target) < bestDistance_ - kProgressStep) return true;
    return sample.armed && sample.opponentHealth < opponentHealth_;
}

// `fruitlessMoves_` stretches successive moves to 0.6, 1.2 and then 1.8 s, where the cap of 2
// holds it.
StuckWatch::Steer StuckWatch::startRecovery(const Sample& sample) {
    static constexpr Move kStanding[] = {Move::JumpToward, Move::StepBack, Move::JumpAway};
    static constexpr Move kHangingUnderTarget[] = {Move::Climb, Move::StepBack};
    const bool targetNotBelow = sample.target.y > sample.body.y - kClimbDepth;
    if (sample.grounded) recovery_ = kStanding[recoveries_++ % 3];
    else recovery_ = targetNotBelow ? kHangingUnderTarget[recoveries_++ % 2] : Move::StepBack;
    const float toward = sample.target.x >= sample.body.x ? 1.0f : -1.0f;
    switch (recovery_) {
        case Move::StepBack: recoveryWalk_ = sample.walking != 0.0f ? -signOrZero(sample.walking) : -toward; break;
        case Move::Climb:
        case Move::JumpToward: recoveryWalk_ = toward; break;
        default: recoveryWalk_ = -toward; break;
    }
    // A move that did not help is taken further the next time.
    recoveryEnds_ = sample.time + kRecoveryTime * float(1 + std::min(fruitlessMoves_++, kLongestStretch));
    const bool jump = recovery_ == Move::JumpToward || recovery_ == Move::JumpAway;
    return {recovery_, recoveryWalk_, jump, true};
}
