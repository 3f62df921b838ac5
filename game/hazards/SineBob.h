#pragma once
#include "engine/core/Vec2.h"

// The bobbing of the spikes: a rest position raised by a sine wave of the
// physics-step clock, so a spike moves only when a physics step has run.
namespace SineBob {

// rest + (0, swing x sin(t x pi x frequency)), t the time of the last physics step.
engine::Vec2 at(engine::Vec2 rest, float swing, float frequency);

}  // namespace SineBob
