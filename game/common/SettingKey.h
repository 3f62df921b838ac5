#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/platform/Settings.h"

// A stored setting of one kind with the default its readers use when the
// key is absent. Reads and writes go to the running game's store.
struct IntSetting {
    std::string_view key;
    int defaultValue;

    int read() const { return engine::Settings::store().getInt(key, defaultValue); }
    // Some readers use another default than the usual one.
    int read(int otherDefault) const { return engine::Settings::store().getInt(key, otherDefault); }
    void write(int value) const { engine::Settings::store().setInt(key, value); }
    // Adds delta and stores the sum, held within the int range; returns it.
    int add(int64_t delta) const {
        const int64_t sum = std::clamp<int64_t>(int64_t(read()) + delta, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max());
        write(int(sum));
        return int(sum);
    }
    bool exists() const { return engine::Settings::store().hasKey(key); }
    void remove() const { engine::Settings::store().deleteKey(key); }
};

struct FloatSetting {
    std::string_view key;
    float defaultValue;

    float read() const { return engine::Settings::store().getFloat(key, defaultValue); }
    void write(float value) const { engine::Settings::store().setFloat(key, value); }
    bool exists() const { return engine::Settings::store().hasKey(key); }
    void remove() const { engine::Settings::store().deleteKey(key); }
};

struct TextSetting {
    std::string_view key;
    std::string_view defaultValue;

    std::string read() const { return engine::Settings::store().getString(key, defaultValue); }
    void write(std::string_view value) const { engine::Settings::store().setString(key, value); }
    bool exists() const { return engine::Settings::store().hasKey(key); }
    void remove() const { engine::Settings::store().deleteKey(key); }
};

// A key that is only ever deleted.
struct RetiredSetting {
    std::string_view key;
    void remove() const { engine::Settings::store().deleteKey(key); }
};
