/*
 * Shows the "policy" child three seconds after the first start in the process; a static flag makes
 * later starts hide the object instead.
 */
#include "game/publisher/Splansh2024.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

bool Splansh2024::isNoFirst = false;

namespace {
const auto splansh2024Registration = engine::registerComponent<Splansh2024>("Splansh2024");
}

void Splansh2024::start() {
    engine::Log::disableForever();
    if (isNoFirst) {
        gameObject().setActive(false);
        return;
    }
    // Set when the wait begins, not when the notice appears, so a second splash started within
    // those seconds hides itself.
    isNoFirst = true;
    engine::Log::info("!isNoFirst");
    startRoutine(showPolicy());
}

engine::Routine Splansh2024::showPolicy() {
    co_await engine::WaitSeconds(3.0f);
    engine::Log::info("policyShow");
    engine::Transform* policy = transform().find("policy");
    if (!policy) {
        engine::Log::error("Splansh2024: no child \"policy\" below " + gameObject().path());
        co_return;
    }
    policy->gameObject().setActive(true);
}
