#pragma once
#include <string>
#include <string_view>

namespace engine {

// The stored settings: the one flat store of everything the game keeps
// between runs (scores, choices, audio and graphics, progress, coins). It
// maps a text key to exactly one value of one of three kinds: a 32-bit
// signed integer, a 32-bit float or a UTF-8 text.
//
// Rules every implementation keeps:
// - A key holds one value. Writing a key replaces whatever it held, of any
//   kind: setInt("a", 1) then setString("a", "x") leaves only the text.
// - A read of an absent key, or of a key that holds another kind, returns
//   the default given (getFloat on a key holding an int returns `def`; the
//   int is neither converted nor removed). hasKey is true for any kind.
// - Keys and texts are arbitrary bytes (meant to be UTF-8), compared byte
//   for byte; the empty key, quotes and embedded NULs are ordinary keys.
// - A NaN float is refused: the key keeps what it held and an error line is
//   logged. Infinities, -0.0 and subnormals are kept exactly.
// - Deleting an absent key does nothing.
// - Writes are kept without any explicit flush; when that is the case, and
//   what happens when the medium fails, is the implementation's contract.
//
// Not thread-safe: use a store from one thread at a time.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual int getInt(std::string_view key, int def) const = 0;
    virtual float getFloat(std::string_view key, float def) const = 0;
    virtual std::string getString(std::string_view key, std::string_view def) const = 0;

    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;

protected:
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = default;
    SettingsStore& operator=(const SettingsStore&) = default;
};

}  // namespace engine
