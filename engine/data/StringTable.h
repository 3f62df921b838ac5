#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The texts a player reads, by key, in every language of the game
// (content/strings.json: {"languages": ["zh", "en"], "fallback": "en",
// "strings": {"key": {"zh": "...", "en": "..."}}}). One table is current; labels name a key
// and show the entry of the current language. Changing the language bumps
// revision(), so a label re-reads its text only when it changed.
class SettingsStore;

class StringTable {
public:
    // The stored setting that picks the language ("zh", "en"); absent or
    // empty, the language follows the system locale.
    static constexpr const char* kLanguageSetting = "Language";

    static StringTable& current();

    // Reads contentDir/strings.json; false with the problem in error. Every
    // entry must have a text for every language the file lists.
    bool load(const std::string& contentDir, std::string& error);
    bool loadText(std::string_view text, std::string_view source, std::string& error);

    // The language in use; one the table does not have falls back to its
    // first, with an error line.
    void setLanguage(std::string_view language);
    // The language the Language setting names, else the system locale's.
    void followSettings(const SettingsStore& store);
    const std::string& language() const { return language_; }
    const std::vector<std::string>& languages() const { return languages_; }

    bool has(std::string_view key) const;
    // The key's text in the current language; an unknown key reads as
    // itself (with an error line), so a missing entry shows rather than
    // blanks the label.
    const std::string& text(std::string_view key) const;
    std::uint32_t revision() const { return revision_; }

    // The table's language for a locale name ("zh_CN.UTF-8", "en-US"):
    // its language part when the table has it, else the fallback (the
    // first language unless the file names one).
    std::string languageForLocale(std::string_view locale) const;
    // The system's locale on this platform (the environment on desktops).
    static std::string systemLocale();

private:
    std::vector<std::string> languages_;
    std::map<std::string, std::vector<std::string>, std::less<>> entries_;
    std::string fallback_;
    std::string language_;
    size_t column_ = 0;
    std::uint32_t revision_ = 0;
};

}  // namespace engine
