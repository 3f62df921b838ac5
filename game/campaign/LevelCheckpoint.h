#pragma once
#include "engine/core/Component.h"

// A flag on the course: the player passing it stores it as the place to
// come back to ("lastx", "lasty") when the level is played again after a
// death. The flow places the player's feet two units below the stored y,
// so the flag stores its own y plus two.
class LevelCheckpoint : public engine::Component {
public:
    static constexpr float feetBelowStoredY = 2.0f;

    void onTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool reached_ = false;
};
