// The shipped binary's physics runs at game time: one simulation step per
// fixed step, checked from outside through the state dump.
#include "tests/app/StickduelRun.h"

using namespace app_test;

namespace {

using PhysicsClock = StickduelTest;

constexpr double kGravity = 9.81;
constexpr double kFixedStep = 0.02;

float bodyX(const nlohmann::json& dump) { return dumpedObject(dump, "Player1/Root/Body")["position"][0]; }

}  // namespace

TEST_F(PhysicsClock, ABallFallsFreelyAtGameTime) {
    const nlohmann::json start = runAndDump("--scene Sandbox --frames 0");
    const nlohmann::json later = runAndDump("--scene Sandbox --frames 60");
    ASSERT_FALSE(dumpedObject(start, "Ball").is_null());
    const double t = later["time"];
    ASSERT_NEAR(t, 1.0, 1e-6);
    const double drop = double(dumpedObject(start, "Ball")["position"][1]) - double(dumpedObject(later, "Ball")["position"][1]);
    // A fixed-step integrator sums g*h*h*k over k = 1..n: 0.5 g t (t + h),
    // which is 0.5 g t^2 within h/t (2 % at one second).
    const double expected = 0.5 * kGravity * t * (t + kFixedStep);
    EXPECT_NEAR(drop, expected, 0.01 * expected);
    EXPECT_NEAR(drop, 0.5 * kGravity * t * t, (0.01 + kFixedStep / t) * 0.5 * kGravity * t * t);
    const nlohmann::json body = dumpedObject(later, "Ball")["components"][0];
    ASSERT_EQ(body["type"], "Rigidbody2D");
    EXPECT_NEAR(double(body["state"]["velocity"][1]), -kGravity * t, 0.01 * kGravity * t);
}

TEST_F(PhysicsClock, AFighterWalksAtItsMovementSpeed) {
    const fs::path input = data / "walk.jsonl";
    std::ofstream(input) << R"({"t": 0.2, "action": "move", "player": 1, "value": [-1, 0], "phase": "performed"})" << '\n';
    const std::string walk = "--scene Sandbox --input '" + input.string() + "' --frames ";
    // Full speed is reached by 0.45 s; the left wall stops the walk at 0.75 s.
    const nlohmann::json from = runAndDump(walk + "27");
    const nlohmann::json to = runAndDump(walk + "42");
    const double seconds = double(to["time"]) - double(from["time"]);
    const double speed = (bodyX(from) - bodyX(to)) / seconds;
    const nlohmann::json controller = dumpedObject(to, "Player1");
    double movementSpeed = 0;
    for (const auto& c : controller["components"]) {
        if (c["type"] == "FlopkinController") movementSpeed = c["fields"]["movementSpeed"];
    }
    ASSERT_GT(movementSpeed, 0);
    EXPECT_NEAR(speed, movementSpeed, 0.1 * movementSpeed);
}
