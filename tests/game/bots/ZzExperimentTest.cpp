/*
 * Prints how high the right lower leg and the body rise in a jump from standing in the Sandbox
 * scene, then how far the body travels in sixty frames of a running jump. Beyond the scene loading
 * it asserts nothing: the figures are there to be read.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "tests/game/ragdoll/RagdollWorld.h"
using namespace ragdoll_test;
TEST(ZzExperiment, JumpHeight) {
    RagdollWorld w;
    ASSERT_TRUE(w.load("Sandbox"));
    w.frames(60);
    auto* body = w.body("Body");
    auto* foot = w.body("LowerLegR");
    float y0 = foot->position().y, maxy = y0, bodyMax = body->position().y;
    w.input.setActionValue(1, "move", {0.0f, 1.0f});
    w.frames(2);
    w.input.setActionValue(1, "move", {0.0f, 0.0f});
    for (int i = 0; i < 120; ++i) { w.frames(1); maxy = std::max(maxy, foot->position().y); bodyMax = std::max(bodyMax, body->position().y);}
    std::printf("foot y0 %.2f max %.2f body max %.2f\n", y0, maxy, bodyMax);
    // running jump
    w.input.setActionValue(1, "move", {1.0f, 1.0f});
    float x0 = body->position().x;
    for (int i = 0; i < 60; ++i) { w.frames(1); maxy = std::max(maxy, foot->position().y);}
    std::printf("run jump: dx %.2f foot max %.2f\n", body->position().x - x0, maxy);
}
