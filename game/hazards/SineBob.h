#pragma once
#include "engine/core/Vec2.h"

// The bobbing of the spikes and platforms: a rest position raised by a sine
// wave of the physics-step clock, so a bobbing thing moves only when a
// physics step has run.
namespace SineBob {

// rest + (0, swing x sin((t - since) x pi x frequency)), t the time of the
// last physics step. A wave counted from the moment the bobbing starts
// begins at the rest position, so nothing jumps there on its first frame.
engine::Vec2 at(engine::Vec2 rest, float swing, float frequency, float since = 0.0f);

}  // namespace SineBob
