#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/SettingsStore.h"

namespace engine {

// Where the game keeps its files. On the desktop: the `--data-dir DIR`
// option when given, else $XDG_DATA_HOME/stickduel (when that is an absolute
// path), else $HOME/.local/share/stickduel. On Android the app passes its
// files folder as the override.
struct DataDir {
    std::filesystem::path folder;        // absolute; empty on failure
    std::filesystem::path settingsFile;  // folder / "settings.db"; empty on failure
    std::string error;                   // empty on success (already logged otherwise)

    bool ok() const { return error.empty(); }
};

// Reads one environment variable; nullopt when unset.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// Resolves and creates the folder (with its parents). Never throws: on
// failure `error` says why and the same text has gone to Log::error.
DataDir resolveDataDir(const std::optional<std::filesystem::path>& override);
// The same with the environment read through `env` (for tests).
DataDir resolveDataDir(const std::optional<std::filesystem::path>& override, const EnvLookup& env);

// The game's settings: the SQLite store in the data folder, or, when no
// folder could be had, a memory store (the error has been logged). Never null.
std::unique_ptr<SettingsStore> openSettingsStore(const DataDir& dir);

}  // namespace engine
