/*
 * Hands out the store last set, or one shared memory store; a set store is not owned and must
 * outlive its use.
 */
#include "engine/platform/Settings.h"

#include "engine/platform/MemorySettingsStore.h"

namespace engine {
namespace {
SettingsStore* gStore = nullptr;
}

SettingsStore& Settings::store() {
    if (!gStore) {
        static MemorySettingsStore fallback;
        return fallback;
    }
    return *gStore;
}

void Settings::setStore(SettingsStore* store) { gStore = store; }

}  // namespace engine
