#pragma once
#include <cstdint>

namespace engine {

// Frame and physics-step clocks. Game time and frame time are scaled by the
// time scale; inside a physics-step hook deltaTime() is the fixed step and
// time() is the physics clock.
class Time {
public:
    static float time();
    static float deltaTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void setTimeScale(float scale);
    static uint64_t frameCount();
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    static bool inFixedStep();

private:
    friend class Runtime;
    struct State {
        double time = 0.0;
        double deltaTime = 0.0;
        double fixedDeltaTime = 0.02;
        double fixedTime = 0.0;
        double unscaledTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double timeScale = 1.0;
        double maximumDeltaTime = 1.0 / 3.0;
        uint64_t frameCount = 0;
        int targetFrameRate = 60;
        bool inFixedStep = false;
    };
    static State& state();
};

}  // namespace engine
