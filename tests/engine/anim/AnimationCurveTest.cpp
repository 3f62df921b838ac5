// Curve evaluation: Hermite segments with given or derived slopes, and the
// three wrap modes; curves read from content and written back.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/FieldValueJson.h"
#include "engine/core/LoadContext.h"

namespace {

using engine::AnimationCurve;

// EXPECT rather than ASSERT, because gtest's fatal assertions can only return from a void
// function; a curve that does not load fails the test but is still returned.
AnimationCurve curveOf(const char* json) {
    AnimationCurve curve;
    std::string error;
    EXPECT_TRUE(AnimationCurve::fromValue(engine::fieldValueFromJson(nlohmann::json::parse(json)), curve, error)) << error;
    return curve;
}

// One row of the table below: the curve as JSON text, a time, and the value expected there. The
// rows hold plain pointers, which is fine for string literals since those live for the whole run.
struct Sample {
    const char* curve;
    float time;
    float value;
};

class CurveValue : public ::testing::TestWithParam<Sample> {};

TEST_P(CurveValue, AtTime) {
    EXPECT_NEAR(curveOf(GetParam().curve).evaluate(GetParam().time), GetParam().value, 1e-4f)
        << GetParam().curve << " at " << GetParam().time;
}

constexpr const char* kRamp = R"({"keys": [[0, 0], [1, 10]]})";
constexpr const char* kFlatRamp = R"({"keys": [[0, 0], [1, 10]], "tangents": "flat"})";
constexpr const char* kLoopRamp = R"({"keys": [[0, 0], [1, 10]], "wrap": "loop"})";
constexpr const char* kPingPongRamp = R"({"keys": [[0, 0], [1, 10]], "wrap": "pingPong"})";
// The top key's slope comes out as 0 from the slopes 10 and -10 around it. Half way up, the value
// is 10 * 0.5 for the rise plus 0.125 * 10 for the first key's slope, so 6.25 and not the 5 of the
// linear hill.
constexpr const char* kHill = R"({"keys": [[0, 0], [1, 10], [2, 0]]})";
constexpr const char* kLinearHill = R"({"keys": [[0, 0], [1, 10], [2, 0]], "tangents": "linear"})";
constexpr const char* kKick = R"({"keys": [[0, 0, 0, 4], [1, 0]], "tangents": "flat"})";
// The keys start at 1, not 0, so wrapping has to work from the first key and a span of 2: times 0
// and 4 both land on 2, half way from 5 to 9, which is 7.
constexpr const char* kLateLoop = R"({"keys": [[1, 5], [3, 9]], "wrap": "loop"})";

INSTANTIATE_TEST_SUITE_P(Table, CurveValue,
                         ::testing::Values(
                             // Two keys with derived slopes are a straight line; clamped outside.
                             Sample{kRamp, 0.25f, 2.5f}, Sample{kRamp, 1.0f, 10.0f}, Sample{kRamp, -1.0f, 0.0f},
                             Sample{kRamp, 2.0f, 10.0f},
                             // Flat slopes ease in and out: 10 * (3s^2 - 2s^3).
                             Sample{kFlatRamp, 0.25f, 1.5625f}, Sample{kFlatRamp, 0.5f, 5.0f},
                             // Wrapping outside the keys.
                             Sample{kLoopRamp, 1.25f, 2.5f}, Sample{kLoopRamp, -0.25f, 7.5f},
                             Sample{kLoopRamp, 3.5f, 5.0f}, Sample{kPingPongRamp, 1.25f, 7.5f},
                             Sample{kPingPongRamp, 2.25f, 2.5f}, Sample{kPingPongRamp, -0.25f, 2.5f},
                             Sample{kLateLoop, 0.0f, 7.0f}, Sample{kLateLoop, 4.0f, 7.0f},
                             // Smooth: the top key is flat, the ends take their segment's slope.
                             Sample{kHill, 1.0f, 10.0f}, Sample{kHill, 0.5f, 6.25f}, Sample{kHill, 1.5f, 6.25f},
                             Sample{kLinearHill, 0.5f, 5.0f}, Sample{kLinearHill, 1.75f, 2.5f},
                             // A given out slope of 4 over one second: h10(0.5) * 4 = 0.5.
                             Sample{kKick, 0.5f, 0.5f}, Sample{kKick, 1.0f, 0.0f},
                             Sample{R"({"keys": [[2, 3]]})", 9.0f, 3.0f}, Sample{R"({"keys": []})", 1.0f, 0.0f}));

TEST(AnimationCurve, ContentRoundTripAndBadCurves) {
    engine::LoadContext ctx;
    ctx.file = "scene.json";
    AnimationCurve curve;
    ASSERT_TRUE(engine::FieldCodec<AnimationCurve>::read(curve, engine::fieldValueFromJson(nlohmann::json::parse(kHill)), ctx)) << ctx.error;
    AnimationCurve again;
    // Values are compared instead of the written text, so the writer may choose its form. The
    // times between keys, 0.3 and 1.7, would show a slope lost on the way.
    ASSERT_TRUE(engine::FieldCodec<AnimationCurve>::read(again, engine::FieldCodec<AnimationCurve>::write(curve), ctx));
    for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 2.0f}) EXPECT_FLOAT_EQ(again.evaluate(t), curve.evaluate(t));

    // In order: keys running back in time, two keys at one time, a key of three numbers, an
    // unknown wrap name, and a bare list where an object is expected.
    for (const char* bad : {R"({"keys": [[1, 0], [0, 1]]})", R"({"keys": [[0, 0], [0, 1]]})",
                            R"({"keys": [[0, 0, 1]]})", R"({"keys": [[0, 0]], "wrap": "bounce"})", R"([[0, 0]])"}) {
        // A fresh context for each bad curve, so an earlier error cannot satisfy the check on this
        // one.
        engine::LoadContext failing;
        failing.file = "scene.json";
        AnimationCurve c;
        EXPECT_FALSE(engine::FieldCodec<AnimationCurve>::read(c, engine::fieldValueFromJson(nlohmann::json::parse(bad)), failing)) << bad;
        // Searching backwards from position 0 can only match at the start, so the message must
        // begin with the file's name.
        EXPECT_EQ(failing.error.rfind("scene.json", 0), 0u) << failing.error;
    }
}

}  // namespace
