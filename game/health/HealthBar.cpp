/*
 * Turns a health value into a bar's fill fraction; 50 of 200 gives 0.25.
 */
#include "game/health/HealthBar.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace HealthBar {

void show(engine::Image* bar, float health, float fullHealth) {
    if (!bar) return;
    bar->fillAmount = fullHealth > 0.0f ? std::clamp(health / fullHealth, 0.0f, 1.0f) : 0.0f;
}

}  // namespace HealthBar
