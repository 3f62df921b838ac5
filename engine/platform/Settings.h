#pragma once
#include "engine/platform/SettingsStore.h"

namespace engine {

// The store the running game reads and writes (set by the app, or by a test
// with a memory store). Never null once set up: before that it is an
// empty in-memory store.
class Settings {
public:
    static SettingsStore& store();
    static void setStore(SettingsStore* store);
};

}  // namespace engine
