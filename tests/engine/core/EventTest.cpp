#include <gtest/gtest.h>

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
const auto reg = registerComponent<Target>("EventTarget").op("hit", &Target::hit).op("hitWith", &Target::hitWith);
}  // namespace

TEST(Events, BoundCallsSurviveRemovalOfRunTimeListeners) {
    Runtime rt;
    auto* target = rt.createObject("T")->addComponent<Target>();
    Event<int> event;
    BoundCall bound;
    bound.target = target;
    bound.operation = target->type()->operation("hitWith");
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
    idA = event.addListener([&] {
        ++a;
        event.removeListener(idA);
    });
    event.addListener([&] { ++b; });
    event.invoke();
    event.invoke();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(event.runtimeListenerCount(), 1u);
}

TEST(Events, BoundCallToADestroyedTargetDoesNothing) {
    Runtime rt;
    GameObject* go = rt.createObject("T");
    auto* target = go->addComponent<Target>();
    Event<> event;
    event.boundCalls().push_back({target, target->type()->operation("hit"), {}});
    rt.destroy(go);
    rt.tick(1.0 / 60);
    event.invoke();  // must not touch freed memory
    SUCCEED();
}
