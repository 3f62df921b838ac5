/*
 * Raises events while their calls and targets change. An event holds bound calls, made of a target
 * component, an operation looked up by name and a stored argument, and run-time listeners, known
 * by an id. Target counts the calls that reach it and is registered so that its type can give out
 * its operations. The tests clear the run-time listeners, let a listener remove itself or add
 * others in mid-call, and destroy a bound target before the event is raised.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Event.h"
#include "engine/core/Runtime.h"

using namespace engine;

namespace {
struct Target : Component {
    int calls = 0;
    int lastArg = 0;
    void hit() { ++calls; }
    void hitWith(int v) {
        ++calls;
        lastArg = v;
    }
};
// Runs before any test, as the tests look up "hit" and "hitWith" through the component's
// registered type.
const auto eventTargetRegistration = registerComponent<Target>("EventTarget").op("hit", &Target::hit).op("hitWith", &Target::hitWith);
}  // namespace

TEST(Events, BoundCallsSurviveRemovalOfRunTimeListeners) {
    Runtime rt;
    auto* target = rt.createObject("T")->addComponent<Target>();
    Event<int> event;
    BoundCall bound;
    bound.target = target;
    bound.operation = target->type()->operation("hitWith");
    // The stored argument is what the operation gets: the event is raised with 1 and 2, and
    // lastArg is still 7.
    bound.argument = 7;
    event.boundCalls().push_back(bound);
    int runtimeCalls = 0;
    event.addListener([&](int) { ++runtimeCalls; });
    event.invoke(1);
    event.removeAllListeners();
    event.invoke(2);
    EXPECT_EQ(runtimeCalls, 1);
    EXPECT_EQ(target->calls, 2);
    EXPECT_EQ(target->lastArg, 7);
}

TEST(Events, ListenersMayRemoveThemselvesWhileRaised) {
    Event<> event;
    int a = 0, b = 0;
    Event<>::ListenerId idA = 0;
    // idA is captured by reference because it gets its value only after addListener() returns, by
    // which time the lambda already exists.
    idA = event.addListener([&] {
        ++a;
        event.removeListener(idA);
    });
    event.addListener([&] { ++b; });
    event.invoke();
    event.invoke();
    EXPECT_EQ(a, 1);
    // The second listener runs in the first raise too: removing the one before it must not make
    // the event skip it.
    EXPECT_EQ(b, 2);
    EXPECT_EQ(event.runtimeListenerCount(), 1u);
}

// A listener runs from its own stored call: one that grows the list or
// removes itself mid-call still reads its captures intact (the sanitizer
// build reports any use after free).
TEST(Events, ARunningListenerKeepsItsCapturesWhileTheListChanges) {
    Event<> event;
    std::vector<int> seen;
    const std::array<int, 8> big{1, 2, 3, 4, 5, 6, 7, 8};  // too big to sit inside std::function
    Event<>::ListenerId id = 0;
    id = event.addListener([&, big] {
        // 64 additions make the list outgrow its storage while this listener is running from it.
        for (int i = 0; i < 64; ++i) event.addListener([] {});
        event.removeListener(id);
        // Reads the captured array after both changes, which is where a call that had been moved
        // or freed would show.
        seen.assign(big.begin(), big.end());
    });
    event.invoke();
    EXPECT_EQ(seen, std::vector<int>(big.begin(), big.end()));
    EXPECT_EQ(event.runtimeListenerCount(), 64u) << "added ones stay, the removed one is gone";
    event.invoke();
    EXPECT_EQ(seen.size(), 8u);
}

TEST(Events, BoundCallToADestroyedTargetDoesNothing) {
    Runtime rt;
    GameObject* go = rt.createObject("T");
    auto* target = go->addComponent<Target>();
    Event<> event;
    event.boundCalls().push_back({target, target->type()->operation("hit"), {}});
    rt.destroy(go);
    // Carries out the deferred destruction, so the target is gone before the event is raised.
    rt.tick(1.0 / 60);
    event.invoke();  // must not touch freed memory
    SUCCEED();
}
