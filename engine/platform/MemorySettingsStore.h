#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/SettingsStore.h"

namespace engine {

static_assert(sizeof(int) == 4, "settings integers are 32-bit");
static_assert(sizeof(float) == 4, "settings floats are 32-bit");

// The settings kept in memory only, for tests and as the fallback when no
// file can be used. Everything is lost with the object.
class MemorySettingsStore final : public SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Map = std::map<std::string, Value, std::less<>>;

    MemorySettingsStore() = default;
    // Starts with these values (a NaN float among them is kept as given).
    explicit MemorySettingsStore(Map values);

    int getInt(std::string_view key, int def) const override;
    float getFloat(std::string_view key, float def) const override;
    std::string getString(std::string_view key, std::string_view def) const override;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

    // Every key and value, in key order.
    const Map& values() const { return values_; }
    std::size_t size() const { return values_.size(); }

    // Whether setFloat refuses this value (NaN), with the error line logged.
    static bool refuseFloat(std::string_view key, float value);

private:
    void put(std::string_view key, Value value);

    Map values_;
};

}  // namespace engine
