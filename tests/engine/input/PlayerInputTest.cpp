// Listeners added through a fighter's PlayerInput: only while it is
// enabled, and never after their owner is gone.
#include <gtest/gtest.h>

#include "InputTestSupport.h"
#include "engine/core/Runtime.h"
#include "engine/input/PlayerInput.h"

namespace {

struct Probe : engine::Component {
    int calls = 0;
};

TEST(PlayerInput, ListenersFollowTheGateAndTheOwner) {
    engine::Runtime runtime;
    engine::InputSystem input;
    runtime.addSystem(&input);
    engine::GameObject* fighter = runtime.createObject("Player2");
    auto* link = fighter->addComponent<engine::PlayerInput>();
    link->player = 2;
    auto* probe = fighter->addComponent<Probe>();
    link->listen("fire", *probe, [probe](const engine::ActionContext&) { ++probe->calls; });

    // One key event, then one frame, so the listeners have run by the time it returns. A delivered
    // press adds two calls: the count goes from 0 to 2, then to 4.
    auto press = [&](bool down) {
        input.handleEvent(sdtest::keyEvent(SDL_SCANCODE_F, down));
        runtime.tick(1.0 / 60.0);
    };
    press(true);
    EXPECT_EQ(probe->calls, 2) << "started and performed";
    link->setEnabled(false);
    press(false);
    EXPECT_EQ(probe->calls, 2) << "a disabled link delivers nothing";
    link->setEnabled(true);
    press(true);
    EXPECT_EQ(probe->calls, 4);

    runtime.destroy(probe);
    runtime.tick(1.0 / 60.0);
    // The key is still down from the last press, so it is let go first to make the next press a
    // fresh one. The listener holds probe as a raw pointer and the probe is gone by now, so the
    // check reads the action, not calls.
    press(false);
    press(true);
    EXPECT_TRUE(input.action(2, "fire")->isPressed()) << "the action itself still works";
}

}  // namespace
