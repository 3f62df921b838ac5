#pragma once
#include "engine/core/Vec2.h"
#include "engine/data/Template.h"

// The short flash where a blade strikes: two clones of the effect, one a
// little below the point and one on it, each gone after 0.2 s.
namespace DaggerEffect {
void show(const engine::TemplateRef& effect, engine::Vec2 point);
}
