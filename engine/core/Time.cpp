/*
 * Serves the engine's clocks from one function-local state, built on first use, which the
 * accessors narrow to float where it holds doubles. Code here writes just the time scale and the
 * target frame rate; the clocks and the fixed-step flag are left to the friend class Runtime.
 */
#include "engine/core/Time.h"

namespace engine {

Time::State& Time::state() {
    static State s;
    return s;
}

float Time::time() { return float(state().inFixedStep ? state().fixedTime : state().time); }
float Time::deltaTime() { return float(state().inFixedStep ? state().fixedDeltaTime : state().deltaTime); }
float Time::fixedDeltaTime() { return float(state().fixedDeltaTime); }
float Time::fixedTime() { return float(state().fixedTime); }
float Time::unscaledTime() { return float(state().unscaledTime); }
float Time::unscaledDeltaTime() { return float(state().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return float(state().unscaledTime); }
float Time::timeScale() { return float(state().timeScale); }
// Negative scales are stored as 0, so -0.5 becomes 0.
void Time::setTimeScale(float scale) { state().timeScale = scale < 0.0f ? 0.0f : scale; }
uint64_t Time::frameCount() { return state().frameCount; }
int Time::targetFrameRate() { return state().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { state().targetFrameRate = fps; }
bool Time::inFixedStep() { return state().inFixedStep; }

}  // namespace engine
