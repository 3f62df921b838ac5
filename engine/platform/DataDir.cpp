/*
 * Picks the data folder, creates it and opens the settings store in it. The candidates are tried
 * in order: override, XDG_DATA_HOME, then HOME. Each failure is logged and returned as a DataDir
 * with only its error set, which openSettingsStore turns into a memory store.
 */
#include "engine/platform/DataDir.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/SqliteSettingsStore.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr const char* kAppFolder = "stickduel";
constexpr const char* kSettingsFile = "settings.db";

std::optional<std::string> processEnv(const char* name) {
    // getenv returns a pointer into the environment, which a later change may invalidate, so the
    // value is copied.
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

DataDir failure(std::string error) {
    Log::error("data folder: " + error);
    DataDir result;
    result.error = std::move(error);
    return result;
}

}  // namespace

DataDir resolveDataDir(const std::optional<fs::path>& override) { return resolveDataDir(override, processEnv); }

DataDir resolveDataDir(const std::optional<fs::path>& override, const EnvLookup& env) {
    fs::path folder;
    if (override) {
        // An empty override is an error and does not fall through to the environment.
        if (override->empty()) return failure("--data-dir was given an empty folder name");
        folder = *override;
    } else if (std::optional<std::string> xdg = env("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
        // The XDG rules: an empty or relative value is to be ignored.
        folder = fs::path(*xdg) / kAppFolder;
    } else if (std::optional<std::string> home = env("HOME"); home && !home->empty()) {
        folder = fs::path(*home) / ".local" / "share" / kAppFolder;
    } else {
        return failure("neither XDG_DATA_HOME nor HOME is set; give a folder with --data-dir DIR");
    }

    std::error_code ec;
    fs::path absolute = fs::absolute(folder, ec);
    if (ec) return failure("cannot resolve " + folder.string() + ": " + ec.message());
    // Works on the text alone: /a/../b becomes /b, and symbolic links are not followed.
    folder = absolute.lexically_normal();

    fs::create_directories(folder, ec);
    // create_directories returns false for a folder that already exists, so only the error code
    // tells a failure.
    if (ec) return failure("cannot create " + folder.string() + ": " + ec.message());
    if (!fs::is_directory(folder, ec)) return failure(folder.string() + " is not a folder");

    DataDir result;
    result.folder = folder;
    // With XDG_DATA_HOME=/data this is /data/stickduel/settings.db.
    result.settingsFile = folder / kSettingsFile;
    return result;
}

std::unique_ptr<SettingsStore> openSettingsStore(const DataDir& dir) {
    if (!dir.ok() || dir.settingsFile.empty()) {
        Log::error("settings: no data folder; using defaults, and settings will not be kept this run");
        return std::make_unique<MemorySettingsStore>();
    }
    return SqliteSettingsStore::open(dir.settingsFile);
}

}  // namespace engine
