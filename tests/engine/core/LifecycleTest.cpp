/*
 * Checks when the runtime calls component hooks and when objects come and go. Recorder writes its
 * hooks to the shared gTrace, which the fixture empties before each test and the tests empty again
 * before the phase they look at; other components just count calls. Tests drive the frames by hand
 * with tick(), and use Ref to see whether an object still exists. Further tests cover finding
 * objects, fixed steps under scaled time, frame systems and component lookups by base type or
 * interface.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Shared by the recorders of a test, so the order between several components can be read from it
// as well.
std::vector<std::string> gTrace;

struct Recorder : Component {
    // On an active object awake and enable run inside addComponent(), so a label set afterwards
    // shows from start on.
    std::string label = "r";
    void awake() override { gTrace.push_back(label + ".awake"); }
    void onEnable() override { gTrace.push_back(label + ".enable"); }
    void start() override { gTrace.push_back(label + ".start"); }
    void fixedUpdate() override { gTrace.push_back(label + ".fixed"); }
    void update() override { gTrace.push_back(label + ".update"); }
    void lateUpdate() override { gTrace.push_back(label + ".late"); }
    void onDisable() override { gTrace.push_back(label + ".disable"); }
    void onDestroy() override { gTrace.push_back(label + ".destroy"); }
};

// Only an update hook: must never land in the physics-step list.
struct UpdateOnly : Component {
    int updates = 0;
    void update() override { ++updates; }
};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override { gTrace.clear(); }
    Runtime rt;
};

}  // namespace

TEST_F(Lifecycle, HooksRunInFrameOrder) {
    GameObject* go = rt.createObject("A");
    go->addComponent<Recorder>();
    // No tick has run yet: adding a component to an active object wakes and enables it at once.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"r.awake", "r.enable"}));
    gTrace.clear();
    rt.tick(0.02);  // exactly one physics step
    EXPECT_EQ(gTrace, (std::vector<std::string>{"r.start", "r.update", "r.late"}))
        << "the first physics step waits for start";
    gTrace.clear();
    rt.tick(0.02);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"r.fixed", "r.update", "r.late"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject* go = rt.createObject("A");
    go->addComponent<Recorder>();
    // A Ref turns empty when its object goes, so it can be tested afterwards where the raw pointer
    // could not be followed.
    Ref<GameObject> ref = go;
    rt.tick(0.02);
    gTrace.clear();
    rt.destroy(go);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    rt.tick(0.02);
    EXPECT_FALSE(ref);
    // The object asked to go still gets its full frame, and is disabled before it is destroyed.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"r.fixed", "r.update", "r.late", "r.disable", "r.destroy"}));
}

// The next object and component are built in the memory of the destroyed
// ones: they start from their own defaults with the whole lifecycle, and
// references to the old ones stay empty.
TEST_F(Lifecycle, ObjectBuiltInADestroyedOnesMemoryIsNew) {
    GameObject* old = rt.createObject("A");
    Recorder* oldRecorder = old->addComponent<Recorder>();
    // Changed from the default so that anything left over in the reused memory would show in the
    // new component.
    oldRecorder->label = "old";
    const Ref<GameObject> oldObject = old;
    const Ref<Recorder> oldComponent = oldRecorder;
    rt.tick(0.02);
    rt.destroy(old);
    rt.tick(0.02);
    gTrace.clear();

    GameObject* next = rt.createObject("B");
    Recorder* nextRecorder = next->addComponent<Recorder>();
    // The sanitizer build gives every object fresh memory.
    if (engine::BlockPool::kRecycles) {
        // The old pointers are compared as addresses and not followed, as what they pointed to is
        // gone.
        ASSERT_EQ(static_cast<void*>(next), static_cast<void*>(old));
        ASSERT_EQ(static_cast<void*>(nextRecorder), static_cast<void*>(oldRecorder));
    }
    EXPECT_FALSE(oldObject);
    EXPECT_FALSE(oldComponent);
    EXPECT_EQ(nextRecorder->label, "r");
    rt.tick(0.02);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"r.awake", "r.enable", "r.start", "r.update", "r.late"}));
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameTime) {
    Ref<GameObject> ref = rt.createObject("A");
    rt.destroy(ref.get(), 0.5f);
    // 29 frames are 0.483 s, just short of the 0.5 s. The two ticks after the check pass the mark
    // with a frame to spare for rounding.
    for (int i = 0; i < 29; ++i) rt.tick(1.0 / 60);
    EXPECT_TRUE(ref);
    rt.tick(1.0 / 60);
    rt.tick(1.0 / 60);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, InactiveObjectsWakeWhenFirstActivated) {
    GameObject* parent = rt.createObject("P");
    parent->setActive(false);
    GameObject* child = rt.createObject("C", parent);
    // Added below an inactive parent, so nothing runs yet, although the child's own flag is on.
    child->addComponent<Recorder>();
    EXPECT_TRUE(gTrace.empty());
    parent->setActive(true);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"r.awake", "r.enable"}));
    gTrace.clear();
    parent->setActive(false);
    EXPECT_EQ(gTrace, (std::vector<std::string>{"r.disable"}));
    // The child's own flag is untouched by the parent's; whether it is live depends on both.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
}

TEST_F(Lifecycle, DisabledComponentSkipsHooksButObjectStaysActive) {
    GameObject* go = rt.createObject("A");
    auto* u = go->addComponent<UpdateOnly>();
    rt.tick(1.0 / 60);
    rt.tick(1.0 / 60);
    EXPECT_EQ(u->updates, 2) << "the first frame starts and updates";
    u->setEnabled(false);
    rt.tick(1.0 / 60);
    EXPECT_EQ(u->updates, 2);
    u->setEnabled(true);
    rt.tick(1.0 / 60);
    EXPECT_EQ(u->updates, 3);
}

TEST_F(Lifecycle, HookListsSurviveRemovalDuringDispatch) {
    struct Killer : Component {
        // A Ref, so the check in update() also holds if the victim has been destroyed.
        Ref<Component> victim;
        void update() override {
            if (victim) victim->setEnabled(false);
        }
    };
    GameObject* go = rt.createObject("A");
    // Added before the victim, so its update comes first and switches the victim off while the
    // same list is being walked. The victim must be skipped in that very frame, hence 0 updates
    // and not 1.
    auto* killer = go->addComponent<Killer>();
    auto* victim = go->addComponent<UpdateOnly>();
    killer->victim = victim;
    rt.tick(1.0 / 60);
    rt.tick(1.0 / 60);
    EXPECT_EQ(victim->updates, 0);
}

TEST_F(Lifecycle, FindsHonourActiveFlagsAndPaths) {
    GameObject* player = rt.createObject("Player1");
    GameObject* root = rt.createObject("Root", player);
    GameObject* body = rt.createObject("Body", root);
    body->setTag("BodyPlayer");
    EXPECT_EQ(rt.find("Player1/Root/Body"), body);
    EXPECT_EQ(rt.find("Body"), body);
    EXPECT_EQ(rt.findWithTag("BodyPlayer"), body);
    root->setActive(false);
    // An inactive object in the middle of the path hides what is below it, from path, name and tag
    // searches alike.
    EXPECT_EQ(rt.find("Player1/Root/Body"), nullptr);
    EXPECT_EQ(rt.find("Body"), nullptr);
    // The second argument lets the search see inactive objects too.
    EXPECT_EQ(rt.find("Body", true), body);
    EXPECT_EQ(rt.findWithTag("BodyPlayer"), nullptr);
    // Root is still inactive here: a search from a transform follows the path below it whatever
    // the flags.
    EXPECT_EQ(player->transform().find("Root/Body"), &body->transform());
}

TEST_F(Lifecycle, FixedStepsFollowScaledTime) {
    struct Counter : Component {
        int steps = 0;
        float seenDelta = 0;
        void fixedUpdate() override {
            ++steps;
            seenDelta = Time::deltaTime();
        }
    };
    auto* c = rt.createObject("A")->addComponent<Counter>();
    // Spends the first frame, in which physics steps wait for start, so that the count below
    // begins clean.
    rt.tick(1.0 / 60);  // start pass
    c->steps = 0;
    for (int i = 0; i < 60; ++i) rt.tick(1.0 / 60);
    // 60 frames of 1/60 s are 1 s, and 1 / 0.02 = 50 steps. At half speed the same frames give 0.5
    // s of game time and 25 steps.
    EXPECT_EQ(c->steps, 50);
    EXPECT_FLOAT_EQ(c->seenDelta, 0.02f) << "frame time inside a physics step is the fixed step";
    Time::setTimeScale(0.5f);
    c->steps = 0;
    for (int i = 0; i < 60; ++i) rt.tick(1.0 / 60);
    EXPECT_EQ(c->steps, 25);
    // At scale 0 the frames still run, but game time stands still and no physics step falls due.
    Time::setTimeScale(0.0f);
    c->steps = 0;
    float before = Time::time();
    for (int i = 0; i < 60; ++i) rt.tick(1.0 / 60);
    EXPECT_EQ(c->steps, 0);
    EXPECT_FLOAT_EQ(Time::time(), before);
}

// A frame far behind its physics (a tiny step, a long frame) runs a
// bounded number of steps and drops the rest instead of falling further behind.
TEST_F(Lifecycle, PhysicsStepsPerFrameAreCapped) {
    struct Counter : Component {
        int steps = 0;
        void fixedUpdate() override { ++steps; }
    };
    auto* c = rt.createObject("A")->addComponent<Counter>();
    // A frame of no length gets the start pass over without adding time for physics.
    rt.tick(0);
    rt.setFixedDeltaTime(0.001);
    // A third of a second in steps of 0.001 s would be about 333 steps, so the cap decides the
    // count.
    rt.tick(1.0 / 3.0);
    EXPECT_EQ(c->steps, Runtime::kMaxPhysicsStepsPerFrame);
    c->steps = 0;
    // Half a step. Had the rest of the long frame been kept, steps would run here; as it is, a
    // second half is needed to make one.
    rt.tick(0.0005);
    EXPECT_EQ(c->steps, 0) << "the time beyond the cap was dropped, not carried";
    rt.tick(0.0005);
    EXPECT_EQ(c->steps, 1);
    rt.setFixedDeltaTime(0.02);
    c->steps = 0;
    rt.tick(1.0 / 3.0);
    // 0.333 / 0.02 = 16.7, so 16 whole steps fit and the cap is not reached.
    EXPECT_EQ(c->steps, 16) << "the longest frame at the usual step is not cut";
}

namespace {
struct EarlyRecorder : Recorder {
    // Lower values go first, so this one wakes ahead of recorders that keep the default.
    static constexpr int executionOrder = -100;
};
}  // namespace

TEST_F(Lifecycle, EngineComponentsAreLiveBeforeBehavioursWake) {
    GameObject* parent = rt.createObject("P");
    parent->setActive(false);
    GameObject* child = rt.createObject("C", parent);
    // Added before the early one, so the early one's place at the head of the trace comes from its
    // executionOrder and not from the order of adding. The object is inactive, so the labels are
    // set before any hook runs.
    child->addComponent<Recorder>()->label = "behaviour";
    child->addComponent<EarlyRecorder>()->label = "body";
    parent->addComponent<Recorder>()->label = "parent";
    parent->setActive(true);
    // The early component is awake and enabled before any other wakes. The rest go in two passes,
    // parent before child: all of them wake, then all are enabled, so an onEnable() can count on
    // its neighbours being awake.
    EXPECT_EQ(gTrace, (std::vector<std::string>{"body.awake", "body.enable", "parent.awake", "behaviour.awake",
                                                "parent.enable", "behaviour.enable"}));
}

namespace {
struct CountingSystem : FrameSystem {
    int steps = 0;
    void physicsStep(float) override { ++steps; }
};
}  // namespace

TEST_F(Lifecycle, ASystemRegisteredTwiceStepsOnce) {
    CountingSystem physics;
    std::vector<std::string> errors;
    Log::setEcho(false);
    // Collects errors into a local list by reference, so the sink has to be replaced before the
    // test ends. The echo is switched off because the error is expected.
    Log::setSink([&](Log::Level level, std::string_view text) {
        if (level == Log::Level::Error) errors.emplace_back(text);
    });
    EXPECT_TRUE(rt.addSystem(&physics));
    EXPECT_FALSE(rt.addSystem(&physics));
    // One physics step long. A system held twice would count 2.
    rt.tick(0.02);
    Log::setSink({});
    Log::setEcho(true);
    EXPECT_EQ(physics.steps, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("registered twice"), std::string::npos);
    // The system is a local and the runtime belongs to the fixture, which outlives it, so it must
    // be taken out before it goes.
    rt.removeSystem(&physics);
}

// An interface a component may implement besides Component.
struct Greeter {
    virtual ~Greeter() = default;
    virtual int greeting() const = 0;
};
// Component and Greeter are unrelated bases, so finding one through the other takes a cast at run
// time, and the two pointers to the same object differ.
struct Friendly : Component, Greeter {
    int greeting() const override { return 7; }
};

TEST_F(Lifecycle, RepeatedLookupsFollowAddedAndDestroyedComponents) {
    GameObject* go = rt.createObject("Holder");
    EXPECT_EQ(go->getComponent<Greeter>(), nullptr);
    EXPECT_EQ(go->getComponent<Greeter>(), nullptr) << "the remembered miss";
    // The first component does not match, so the search has to go past it. Adding components must
    // also discard the miss remembered above.
    go->addComponent<UpdateOnly>();
    Friendly* added = go->addComponent<Friendly>();
    // The first round searches, the second may answer from what was remembered, and both must give
    // the same pointer.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(go->getComponent<Greeter>(), static_cast<Greeter*>(added));
        EXPECT_EQ(go->getComponent<Greeter>()->greeting(), 7);
        EXPECT_EQ(go->getComponent<Friendly>(), added);
    }
    rt.destroy(added);
    EXPECT_EQ(go->getComponent<Friendly>(), added) << "destruction waits for the end of the frame";
    rt.tick(1.0 / 60);
    // The remembered hit must go with the component, or this would return a pointer to a destroyed
    // one. The other component is still found.
    EXPECT_EQ(go->getComponent<Friendly>(), nullptr);
    EXPECT_EQ(go->getComponent<Greeter>(), nullptr);
    EXPECT_NE(go->getComponent<UpdateOnly>(), nullptr);
}

// A registered hierarchy, one type with Component behind another base (its
// Part sits at an offset): searches remember per type what it is.
struct Part : Component {};
struct Gear : Part {};
// Greeter comes first, so the Part inside a Spring does not begin at the Spring's own address. A
// remembered answer has to keep that offset as well as the yes or no.
struct Spring : Greeter, Part {
    int greeting() const override { return 3; }
};
// Registers both types before any test runs. The lambda returns a value so that a constant can be
// initialised by it.
const bool gPartsRegistered = [] {
    registerComponent<Gear>("LookupTestGear");
    registerComponent<Spring>("LookupTestSpring");
    return true;
}();

TEST_F(Lifecycle, SearchesByBaseTypeFindTheSameComponentsTheFirstTimeAndAfter) {
    // The second round uses new objects of the same types, so what it can reuse is knowledge about
    // the types and not about one object.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first search of each pair" : "remembered");
        GameObject* go = rt.createObject("Machine");
        go->addComponent<UpdateOnly>();
        Gear* gear = go->addComponent<Gear>();
        Spring* spring = go->addComponent<Spring>();
        std::vector<Part*> parts;
        go->getComponents<Part>(parts);
        // In the order they were added, with the unrelated UpdateOnly left out. The cast gives the
        // Spring's Part address, which is what the search has to return.
        EXPECT_EQ(parts, (std::vector<Part*>{gear, static_cast<Part*>(spring)}));
        ASSERT_NE(go->getComponent<Greeter>(), nullptr);
        EXPECT_EQ(go->getComponent<Greeter>()->greeting(), 3);
        GameObject* lone = rt.createObject("Lone");
        Spring* loneSpring = lone->addComponent<Spring>();
        // A Spring is a Part but not a Gear: sharing a base must not count as a match. The same
        // object is then found as a Part.
        EXPECT_EQ(lone->getComponent<Gear>(), nullptr);
        EXPECT_EQ(lone->getComponent<Part>(), static_cast<Part*>(loneSpring));
        EXPECT_EQ(lone->getComponent<UpdateOnly>(), nullptr);
    }
}
