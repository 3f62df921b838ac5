#pragma once
#include "engine/core/Vec2.h"

// The duel bot's watchdog against being stuck for a round: hung on a ledge
// by its aiming arm, pressed into a wall, bounced in a lift under a gun it
// never reaches, or firing at a wall. It watches, every frame, whether the
// bot is making progress toward its target: getting closer to it, or, when
// armed, hurting the opponent. After `kPatience` seconds without progress
// (`kHangPatience` when held still off the ground, which only a limb caught
// on something does) it takes over the walking command for a short
// recovery move, then hands control back and watches again. While the bot
// makes progress it never steers, so the brain's behaviour is unchanged.
//
// The recovery moves: hanging in the air (by an arm on a ledge, or pressed
// into a ledge's end), it steps back against the way it was walking and so
// lets go; when its target is not below it, that takes turns with a climb,
// toward the target while wanting up, so that a lift it hangs in carries
// it over the lip (the climb ends once it is above the target). On its
// feet the moves take turns: a jump toward the target (over what blocks
// it), a step back, a jump away from the target. A move that did not help
// is taken further the next time.
class StuckWatch {
public:
    // Seconds without progress before a recovery move.
    static constexpr float kPatience = 2.0f;
    // How long one recovery move steers; each move after one that did not
    // help steers one such time longer, up to `kLongestStretch` times more.
    static constexpr float kRecoveryTime = 0.6f;
    static constexpr int kLongestStretch = 2;
    // Getting this much closer to the target than ever before counts as progress.
    static constexpr float kProgressStep = 0.5f;
    // A target less than this far below the body is one to climb to.
    static constexpr float kClimbDepth = 1.0f;
    // Held still off the ground this long, moving less than `kStillStep`,
    // the bot hangs by a limb and need not wait out `kPatience`.
    static constexpr float kHangPatience = 0.8f;
    static constexpr float kStillStep = 0.1f;

    // What the bot is doing this frame.
    struct Sample {
        float time = 0.0f;
        engine::Vec2 body;
        engine::Vec2 target;
        // Which target: a new one starts a fresh watch.
        const void* targetId = nullptr;
        bool armed = false;
        // The opponent's health, read while armed.
        float opponentHealth = 0.0f;
        // The brain's walking command this frame (sign only).
        float walking = 0.0f;
        bool grounded = false;
    };

    enum class Move { None, StepBack, Climb, JumpToward, JumpAway };

    // The command of a recovery move: the walking direction (-1, 0 or 1) and
    // whether to ask for a jump this frame.
    struct Steer {
        Move move = Move::None;
        float walk = 0.0f;
        bool jump = false;
        bool started = false;
    };

    Steer update(const Sample& sample);

private:
    void restartWatch(const Sample& sample);
    void markProgress(const Sample& sample);
    bool madeProgress(const Sample& sample) const;
    bool climbedOver(const Sample& sample) const;
    bool hangsStill(const Sample& sample);
    Steer startRecovery(const Sample& sample);

    const void* targetId_ = nullptr;
    bool armed_ = false;
    bool watching_ = false;
    float bestDistance_ = 0.0f;
    float opponentHealth_ = 0.0f;
    float progressAt_ = 0.0f;
    engine::Vec2 stillAt_;
    float stillSince_ = 0.0f;
    float recoveryEnds_ = 0.0f;
    float recoveryWalk_ = 0.0f;
    Move recovery_ = Move::None;
    int recoveries_ = 0;
    int fruitlessMoves_ = 0;
};
