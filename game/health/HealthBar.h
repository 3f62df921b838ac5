#pragma once

namespace engine {
class Image;
}

namespace HealthBar {

// Fills the bar with health over full health, clamped to 0..1 (empty when
// the full health is not positive). Nothing without a bar.
void show(engine::Image* bar, float health, float fullHealth);

}  // namespace HealthBar
