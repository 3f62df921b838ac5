/*
 * Acts on the exact answer "-1" alone; for other text the object stays as it is.
 */
#include "game/publisher/ServiceEntry.h"

#include "engine/core/Log.h"

void ServiceEntry::hideOnMinusOne(const std::string& value) {
    if (value != "-1") return;
    engine::Log::info("隐藏" + gameObject().name());
    gameObject().setActive(false);
}
