#pragma once
#include <string_view>

namespace engine {

// A physical keyboard key, named as on a US layout ("L", "F", "W", "Left",
// "Space", "Escape", "Return"); names are not case sensitive. Look a key up
// once and keep it: the name search is linear.
struct Key {
    static constexpr int kCount = 512;
    int code = -1;

    static Key named(std::string_view name);
    // The key's name as SDL gives it ("Left", "L", "Escape"); empty when invalid.
    std::string_view name() const;
    bool valid() const { return code > 0 && code < kCount; }
    constexpr bool operator==(const Key&) const = default;
};

}  // namespace engine
