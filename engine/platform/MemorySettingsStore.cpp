/*
 * Keeps settings in an ordered map from key to a variant of int, float or text. Reads ask the
 * variant for one exact kind and fall back to the default, while writes go through put, which
 * replaces value and kind together. The map compares string_view keys directly, so lookups build
 * no string.
 */
#include "engine/platform/MemorySettingsStore.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

MemorySettingsStore::MemorySettingsStore(Map values) : values_(std::move(values)) {}

int MemorySettingsStore::getInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float MemorySettingsStore::getFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    // No conversion between kinds: with int 3 stored, getFloat(key, 1.5f) returns 1.5.
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string MemorySettingsStore::getString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

void MemorySettingsStore::setInt(std::string_view key, int value) { put(key, value); }

void MemorySettingsStore::setFloat(std::string_view key, float value) {
    // Only NaN stops here; infinities and -0.0 go on to put unchanged.
    if (refuseFloat(key, value)) return;
    put(key, value);
}

void MemorySettingsStore::setString(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

bool MemorySettingsStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemorySettingsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemorySettingsStore::deleteAll() { values_.clear(); }

bool MemorySettingsStore::refuseFloat(std::string_view key, float value) {
    if (!std::isnan(value)) return false;
    std::string line = "settings: refused to store NaN under key \"";
    // Appended by length, so a key with embedded NULs goes into the line whole.
    line.append(key);
    line += "\"; the key keeps its value";
    Log::error(line);
    return true;
}

void MemorySettingsStore::put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Assigning the variant also changes its kind, so an int key can become a text. The key
        // string is built only for a new entry.
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

}  // namespace engine
