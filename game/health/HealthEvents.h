#pragma once
#include <string_view>

namespace engine {
class GameObject;
}

// The health lines of the run's event record (--events), by fighter name.
namespace HealthEvents {

void damage(const engine::GameObject& fighter, std::string_view entryPoint, float health);
// The cause ("gun", "laser", "acid", ...) is left out when none is known.
void death(const engine::GameObject& fighter, std::string_view cause = {});

}  // namespace HealthEvents
