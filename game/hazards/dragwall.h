#pragma once
#include "engine/core/Component.h"

// A wall that slides sideways while one of its two switches is on, by a
// fixed step per frame (so its speed follows the frame rate). Left wins:
// with both switches on, the left one clears the right one.
class dragwall : public engine::Component {
public:
    bool moveleft = false;
    bool moveright = false;
    float velocity = 0.2f;

    void update() override;
    // For scene events (a pressure plate, a button) to throw the switches.
    void setMoveLeft(bool on) { moveleft = on; }
    void setMoveRight(bool on) { moveright = on; }

private:
    static const bool registered_;

    void slide(float step);
};
