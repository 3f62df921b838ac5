/*
 * Drives coroutine routines and calls by name through a Runtime ticked in fixed steps of 1/60 s,
 * so waits can be counted in frames. One test component leaves its trace in a list of marks and a
 * tick counter, and the tests compare these after a chosen number of frames. They cover scaled and
 * real time, stopping, reuse of routine memory, chained waits, delayed calls and the error line
 * for an unknown name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Its routines do nothing until passed to startRoutine(). The order of marks shows which wait
// ended first, and ticks counts how often a loop body ran.
struct Waiter : Component {
    std::vector<std::string> marks;
    int ticks = 0;
    Routine gameWait() {
        co_await WaitSeconds(1.0f);
        marks.push_back("game");
    }
    Routine realWait() {
        co_await WaitRealSeconds(1.0f);
        marks.push_back("real");
    }
    Routine everyFrame() {
        // Has no end of its own: it runs until it is stopped or its object is deactivated or
        // destroyed.
        while (true) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine countTo(int n) {
        for (int i = 0; i < n; ++i) {
            ++ticks;
            co_await NextFrame();
        }
        marks.push_back("counted");
    }
    Routine chain(RoutineHandle other) {
        co_await WaitRoutine(other);
        marks.push_back("after");
    }
    void ping() { marks.push_back("ping"); }
};

// invoke() and sendMessage() take text, so "ping" has to be registered here to be found.
const auto waiterRegistration = registerComponent<Waiter>("Waiter").op("ping", &Waiter::ping);

void runFrames(Runtime& rt, int n) {
    for (int i = 0; i < n; ++i) rt.tick(1.0 / 60);
}

}  // namespace

TEST(Routines, TimeScaleZeroFreezesGameWaitsNotRealWaits) {
    Runtime rt;
    auto* w = rt.createObject("A")->addComponent<Waiter>();
    w->startRoutine(w->gameWait());
    w->startRoutine(w->realWait());
    Time::setTimeScale(0.0f);
    // 90 frames are 1.5 s of real time, enough for the real wait, while game time stands still.
    runFrames(rt, 90);
    EXPECT_EQ(w->marks, std::vector<std::string>{"real"});
    Time::setTimeScale(1.0f);
    runFrames(rt, 61);
    EXPECT_EQ(w->marks, (std::vector<std::string>{"real", "game"}));
}

TEST(Routines, RunUntilFirstWaitThenOncePerFrame) {
    Runtime rt;
    auto* w = rt.createObject("A")->addComponent<Waiter>();
    w->startRoutine(w->everyFrame());
    EXPECT_EQ(w->ticks, 1) << "starts right away";
    runFrames(rt, 5);
    EXPECT_EQ(w->ticks, 6);
}

TEST(Routines, StopWithTheirObjectOrOnRequest) {
    Runtime rt;
    GameObject* go = rt.createObject("A");
    auto* w = go->addComponent<Waiter>();
    RoutineHandle h = w->startRoutine(w->everyFrame());
    runFrames(rt, 2);
    EXPECT_TRUE(rt.isRunning(h));
    go->setActive(false);
    EXPECT_FALSE(rt.isRunning(h)) << "deactivating stops routines";
    // Reactivating is followed by a new startRoutine(), and h is replaced by the new handle.
    go->setActive(true);
    h = w->startRoutine(w->everyFrame());
    w->stopRoutine(h);
    int before = w->ticks;
    runFrames(rt, 3);
    EXPECT_EQ(w->ticks, before);
    h = w->startRoutine(w->everyFrame());
    rt.destroy(go);
    runFrames(rt, 1);
    EXPECT_FALSE(rt.isRunning(h));
}

// An ended routine's frame goes back to the block pool; the next routine
// built there starts from its own first line with its own locals.
TEST(Routines, OneBuiltInTheFrameOfAnEndedOneRunsFromItsStart) {
    Runtime rt;
    auto* w = rt.createObject("A")->addComponent<Waiter>();
    RoutineHandle first = w->startRoutine(w->countTo(3));
    // Sampled while the first routine still holds its frame, so the count must grow once that
    // routine ends.
    const size_t waiting = BlockPool::freeBlocks();
    // countTo(3) ticks once at the start and once in each of two frames, then ends in the third,
    // leaving ticks at 3.
    runFrames(rt, 5);
    ASSERT_FALSE(rt.isRunning(first));
    if (BlockPool::kRecycles) {
        EXPECT_GT(BlockPool::freeBlocks(), waiting) << "the ended frame waits for reuse";
    }
    RoutineHandle second = w->startRoutine(w->countTo(2));
    EXPECT_EQ(w->ticks, 4) << "the second routine's counter starts at zero";
    runFrames(rt, 4);
    EXPECT_FALSE(rt.isRunning(second));
    EXPECT_EQ(w->ticks, 5);
    EXPECT_EQ(w->marks, (std::vector<std::string>{"counted", "counted"}));
}

TEST(Routines, WaitForAnotherRoutine) {
    Runtime rt;
    auto* w = rt.createObject("A")->addComponent<Waiter>();
    RoutineHandle first = w->startRoutine(w->gameWait());
    w->startRoutine(w->chain(first));
    // 30 frames are half of the one second wait. The next 32 pass it, and the chained routine may
    // go on only after the first has left its mark.
    runFrames(rt, 30);
    EXPECT_TRUE(w->marks.empty());
    runFrames(rt, 32);
    EXPECT_EQ(w->marks, (std::vector<std::string>{"game", "after"}));
}

TEST(DelayedCalls, ByNameOnceAndRepeating) {
    Runtime rt;
    auto* w = rt.createObject("A")->addComponent<Waiter>();
    w->invoke("ping", 0.5f);
    EXPECT_TRUE(w->isInvoking("ping"));
    // 29 frames are 0.483 s, just short of the delay; two more make 0.517 s.
    runFrames(rt, 29);
    EXPECT_TRUE(w->marks.empty());
    runFrames(rt, 2);
    EXPECT_EQ(w->marks.size(), 1u);
    w->marks.clear();
    w->invokeRepeating("ping", 0.0f, 0.25f);
    // 61 frames are 1.017 s, which covers the calls due at 0, 0.25, 0.5, 0.75 and 1 s.
    runFrames(rt, 61);
    EXPECT_EQ(w->marks.size(), 5u);
    w->cancelInvoke("ping");
    runFrames(rt, 60);
    EXPECT_EQ(w->marks.size(), 5u);
}

TEST(DelayedCalls, UnknownNameIsAnErrorLineNotACrash) {
    Runtime rt;
    std::vector<std::string> errors;
    Log::setEcho(false);
    Log::setSink([&](Log::Level l, std::string_view t) {
        if (l == Log::Level::Error) errors.emplace_back(t);
    });
    auto* w = rt.createObject("A")->addComponent<Waiter>();
    w->invoke("nope", 0.1f);
    rt.sendMessage(w->gameObject(), "nope");
    rt.sendMessage(w->gameObject(), "ping");
    // The sink refers to the local errors list, so it is removed before that list goes out of
    // scope.
    Log::setSink({});
    Log::setEcho(true);
    // One error from invoke() and one from sendMessage(). No frame is ticked, so both are reported
    // at the call itself, and the known name adds none.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("nope"), std::string::npos);
    EXPECT_EQ(w->marks, std::vector<std::string>{"ping"});
}
