// The animator: bool flags switch states by the controller's transitions,
// and the state's clip writes a component field along its curve, looping.
#include <gtest/gtest.h>

#include <cmath>

#include "../input/ErrorLines.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Runtime.h"

namespace {

// A limb-like component with an animatable float field.
struct TestLimb : engine::Component {
    // Starts at 5 while the clip starts at 0, so a field put back to its starting value can be
    // told from one left at the clip's start.
    float angle = 5.0f;
    int kicks = 0;
    void kick() { ++kicks; }
};
// Runs during static initialisation, before the tests, so the strings "TestLimb", "angle" and
// "Kick" in the controllers below can be resolved.
const auto testLimbRegistration =
    engine::registerComponent<TestLimb>("TestLimb").field("angle", &TestLimb::angle).op("Kick", &TestLimb::kick);

// Each mix of the two flags fits just one target: Run wins when both are on, because the Walk rule
// also asks for Run to be off. A rule from "any" still holds once its state is playing, and the
// looping test relies on that not restarting the clip.
constexpr const char* kController = R"({
  "parameters": {"Walk": false, "Run": false},
  "defaultState": "Idle",
  "states": {"Idle": {}, "Walk": {"clip": "Step"}, "Run": {"clip": "Step", "speed": 2}},
  "transitions": [
    {"from": "any", "to": "Run", "when": {"Run": true}},
    {"from": "any", "to": "Walk", "when": {"Walk": true, "Run": false}},
    {"from": "any", "to": "Idle", "when": {"Walk": false, "Run": false}}
  ],
  "clips": {"Step": {"loop": true, "length": 1,
    "tracks": [{"path": "Root/Leg", "component": "TestLimb", "field": "angle",
                "curve": {"keys": [[0, 0], [0.5, 10], [1, 0]], "tangents": "linear"}}],
    "events": [{"time": 0.5, "call": "Kick"}]}}
})";

class AnimatedFighter : public ::testing::Test {
protected:
    void SetUp() override {
        // The library is shared by the whole process, so when several of these tests run together
        // the same name is added again and must be accepted each time.
        ASSERT_TRUE(engine::AnimationLibrary::instance().addController("TestWalk", kController));
        engine::GameObject* fighter = runtime.createObject("Fighter");
        engine::GameObject* root = runtime.createObject("Root", fighter);
        leg = runtime.createObject("Leg", root)->addComponent<TestLimb>();
        // Clip events go to the animator's own object.
        kicker = fighter->addComponent<TestLimb>();
        // Switched off while the animator is added, so the controller's name is already set when
        // the object becomes active.
        fighter->setActive(false);
        animator = fighter->addComponent<engine::Animator>();
        animator->controller = "TestWalk";
        fighter->setActive(true);
        // Spends the first frame on the default state, so each test begins in Idle with both flags
        // off.
        frame();
    }
    // The frame counts in the tests depend on this step: ten frames make one second, which is one
    // cycle of Step at normal speed.
    void frame() { runtime.tick(0.1); }

    engine::Runtime runtime;
    TestLimb* leg = nullptr;
    TestLimb* kicker = nullptr;
    engine::Animator* animator = nullptr;
};

// The Step curve: a triangle from 0 up to 10 at 0.5 s and back at 1 s.
float step(float t) {
    // Wraps as the looping clip does: 1.3 s becomes 0.3 and gives 6, the same as 0.7 s on the way
    // down.
    float u = engine::math::repeat(t, 1.0f);
    return u <= 0.5f ? 20.0f * u : 20.0f * (1.0f - u);
}

TEST_F(AnimatedFighter, FlagsSwitchStates) {
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->setBool("Walk", true);
    frame();
    EXPECT_EQ(animator->currentState(), "Walk");
    EXPECT_TRUE(animator->getBool("Walk"));
    // Walk stays on here, so switching Run off further down falls back to Walk and not to Idle.
    animator->setBool("Run", true);
    frame();
    EXPECT_EQ(animator->currentState(), "Run");
    animator->setBool(animator->parameterId("Run"), false);
    frame();
    EXPECT_EQ(animator->currentState(), "Walk") << "a handle sets the same flag as its name";
    animator->setBool("Walk", false);
    frame();
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(leg->angle, 5.0f) << "a state that does not animate the field puts back its starting value";
}

TEST_F(AnimatedFighter, ClipDrivesTheFieldAlongItsLoopingCurve) {
    animator->setBool("Walk", true);
    // 28 frames reach 2.7 s, which crosses the loop's seam twice and ends inside the third cycle.
    for (int k = 0; k <= 27; ++k) {
        frame();  // the state starts at 0 in the frame it is entered
        const float t = 0.1f * float(k);
        ASSERT_NEAR(leg->angle, step(t), 1e-3f) << "at " << t << " s";
    }
}

TEST_F(AnimatedFighter, StateSpeedAndEventsOncePerCycle) {
    animator->setBool("Run", true);
    frame();
    // The frame before entered Run at time 0; five more at 0.1 s and speed 2 bring the state to
    // 1.0 s. That is the loop's seam, where the triangle is 0 from both sides, so a small rounding
    // error in the time does not upset the angle check.
    for (int k = 0; k < 5; ++k) frame();
    EXPECT_NEAR(animator->stateTime(), 1.0f, 1e-4f) << "twice as fast";
    EXPECT_NEAR(leg->angle, step(1.0f), 1e-3f);
    // The state time went from 0.4 to 0.6 in one frame, so the event at 0.5 must fire when it is
    // passed, not only when a frame lands on it.
    EXPECT_EQ(kicker->kicks, 1);
    // Ten more frames run to 3.0 s and pass 1.5 and 2.5, adding two kicks to the first.
    for (int k = 0; k < 10; ++k) frame();
    EXPECT_EQ(kicker->kicks, 3) << "one kick in each of three half-way points";
}

TEST_F(AnimatedFighter, LostTargetsAndUnknownFlagsAreHarmless) {
    sdtest::ErrorLines errors;
    animator->setBool("Walk", true);
    frame();
    // The clip is still playing on this leg, so the next two frames run with its target gone. The
    // leg pointer must not be used from here on.
    runtime.destroy(&leg->gameObject());
    frame();
    frame();
    animator->setBool("Fly", true);
    animator->setBool("Fly", true);
    // The handle of an unknown name is tried too. The single line expected below covers all three
    // calls, and also means that the lost leg reported nothing.
    animator->setBool(animator->parameterId("Fly"), true);
    EXPECT_FALSE(animator->getBool("Fly"));
    EXPECT_EQ(errors.lines.size(), 1u) << "an unknown flag is reported once";
}

TEST(Animator, MissingTracksAreReportedAndTheRestStillPlays) {
    sdtest::ErrorLines errors;
    // The good track comes last, so it plays only if the two broken ones before it are skipped and
    // do not end the clip's setup.
    ASSERT_TRUE(engine::AnimationLibrary::instance().addController("TwoLegs", R"({
      "defaultState": "Go", "states": {"Go": {"clip": "Legs"}},
      "clips": {"Legs": {"tracks": [
        {"path": "Missing", "component": "TestLimb", "field": "angle", "curve": {"keys": [[0, 1], [1, 2]]}},
        {"path": "Leg", "component": "TestLimb", "field": "nope", "curve": {"keys": [[0, 1], [1, 2]]}},
        {"path": "Leg", "component": "TestLimb", "field": "angle", "curve": {"keys": [[0, 7], [1, 8]]}}]}}
    })"));
    engine::Runtime runtime;
    engine::GameObject* fighter = runtime.createObject("Fighter");
    fighter->setActive(false);
    auto* leg = runtime.createObject("Leg", fighter)->addComponent<TestLimb>();
    fighter->addComponent<engine::Animator>()->controller = "TwoLegs";
    fighter->setActive(true);
    runtime.tick(0.1);
    // The first tick enters the state at time 0, so the field takes the curve's first key, 7, in
    // place of its own 5.
    EXPECT_FLOAT_EQ(leg->angle, 7.0f);
    // Fatal, because the next checks index both lines; they are expected in the order of the
    // tracks.
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_NE(errors.lines[0].find("no object 'Missing'"), std::string::npos) << errors.lines[0];
    EXPECT_NE(errors.lines[1].find("no float field 'nope'"), std::string::npos) << errors.lines[1];
}

TEST(Animator, BadControllersAreOneErrorLineEach) {
    // Each controller is paired with a piece of text its error must contain, mostly the place in
    // the JSON where the problem sits. The last one is not JSON at all.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"states": {"A": {}}})", "defaultState"},
        {R"({"defaultState": "A", "states": {"A": {"clip": "NoSuchClip"}}})", "states.A.clip"},
        {R"({"defaultState": "A", "states": {"A": {}}, "transitions": [{"from": "A", "to": "B"}]})",
         "transitions[0].to"},
        {R"({"defaultState": "A", "states": {"A": {}}, "transitions": [{"from": "any", "to": "A", "when": {"X": true}}]})",
         "no parameter 'X'"},
        {R"({"defaultState": "A", "states": {"A": {"clip": "C"}}, "clips": {"C": {"tracks": [{"component": "TestLimb"}]}}})",
         "tracks[0]"},
        {"{ nope", "JSON"}};
    for (const auto& [json, problem] : bad) {
        // Made anew for each controller, so the count of one line belongs to this one alone.
        sdtest::ErrorLines errors;
        EXPECT_FALSE(engine::AnimationLibrary::instance().addController("Broken", json));
        ASSERT_EQ(errors.lines.size(), 1u) << json;
        EXPECT_NE(errors.lines[0].find(problem), std::string::npos) << errors.lines[0];
    }
}

TEST(Animator, ShippedControllersLoad) {
    sdtest::ErrorLines errors;
    auto& library = engine::AnimationLibrary::instance();
    // An absolute path set at build time, so the shipped files are found whatever folder the test
    // is started from.
    library.setContentDir(SD_SOURCE_DIR "/content");
    EXPECT_TRUE(library.checkAll());
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
    auto fighter = library.controller("Fighter");
    ASSERT_TRUE(fighter);
    EXPECT_GE(fighter->parameterIndex("WalkR"), 0);
    EXPECT_GE(fighter->parameterIndex("WalkL"), 0);
    EXPECT_EQ(library.controller("../input"), nullptr) << "names never reach outside the folder";
    // The library is shared, so its folder is set again for whatever runs later in this process.
    library.setContentDir("content");
}

}  // namespace
