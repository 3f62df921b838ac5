// The language a player reads: the system locale's, or the one the
// Language setting names, on every screen's labels through the binary.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>

#include "tests/app/StickduelRun.h"

using namespace app_test;

namespace {

using Language = StickduelTest;

// The text the label at that path shows at the end of a short Menu run.
std::string labelText(const nlohmann::json& dump, const std::string& path) {
    for (const auto& c : dumpedObject(dump, path).value("components", nlohmann::json::array())) {
        if (c["type"] == "Text") return c["fields"]["text"];
    }
    return "<no label>";
}

}  // namespace

TEST_F(Language, LabelsFollowTheLocaleUnlessTheSettingNamesALanguage) {
    const struct {
        const char* locale;
        const char* setting;
        const char* title;
        const char* onePlayer;
    } cases[] = {
        {"zh_CN.UTF-8", "", "火柴人决斗", "单人"},
        {"en_GB.UTF-8", "", "STICK DUEL", "1 PLAYER"},
        {"C.UTF-8", "", "STICK DUEL", "1 PLAYER"},
        {"en_US.UTF-8", "--set Language=zh", "火柴人决斗", "单人"},
        {"zh_CN.UTF-8", "--set Language=en", "STICK DUEL", "1 PLAYER"},
    };
    for (const auto& c : cases) {
        fs::remove(data / "settings.db");
        ::setenv("LC_ALL", c.locale, 1);
        const nlohmann::json dump = runAndDump("--scene Menu --frames 2 " + std::string(c.setting));
        EXPECT_EQ(labelText(dump, "MenuCanvas/MainPanel/Title"), c.title) << c.locale << " " << c.setting;
        EXPECT_EQ(labelText(dump, "MenuCanvas/MainPanel/OnePlayerButton/Label"), c.onePlayer) << c.locale;
    }
    ::unsetenv("LC_ALL");
}

// A language the game lacks is said once and the locale's is shown.
TEST_F(Language, AnUnknownLanguageSettingFallsBackToTheLocale) {
    ::setenv("LC_ALL", "zh_CN.UTF-8", 1);
    const fs::path events = data / "events.jsonl";
    const nlohmann::json dump =
        runAndDump("--scene Menu --frames 2 --set Language=fr --events '" + events.string() + "'");
    ::unsetenv("LC_ALL");
    EXPECT_EQ(labelText(dump, "MenuCanvas/MainPanel/Title"), "火柴人决斗");
    bool said = false;
    for (const auto& e : readEvents(events)) {
        said |= e["type"] == "error" && e["text"].get<std::string>().find("'fr'") != std::string::npos;
    }
    EXPECT_TRUE(said);
}

// Every key a label names in content has an entry, in both languages, and
// no label shows words of its own that a language change would leave.
TEST_F(Language, EveryLabelKeyInContentHasAnEntryInEachLanguage) {
    const fs::path content = fs::path(SD_SOURCE_DIR) / "content";
    const nlohmann::json table = nlohmann::json::parse(std::ifstream(content / "strings.json"));
    std::vector<std::string> missing;
    std::vector<std::string> fixedWords;
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
        if (j.is_object()) {
            if (j.contains("key") && j["key"].is_string()) {
                const auto& entry = table["strings"].value(j["key"].get<std::string>(), nlohmann::json());
                if (!entry.contains("zh") || !entry.contains("en")) missing.push_back(j["key"]);
            }
            // Numbers and signs ("0", "-") read the same in every language.
            if (j.contains("text") && j["text"].is_string()) {
                const std::string text = j["text"];
                const bool words = std::any_of(text.begin(), text.end(), [](unsigned char ch) {
                    return std::isalpha(ch) || ch >= 0x80;
                });
                if (words) fixedWords.push_back(text);
            }
            for (const auto& [k, v] : j.items()) walk(v);
        } else if (j.is_array()) {
            for (const auto& v : j) walk(v);
        }
    };
    size_t files = 0;
    for (const char* folder : {"scenes", "templates"}) {
        for (const auto& f : fs::directory_iterator(content / folder)) {
            walk(nlohmann::json::parse(std::ifstream(f.path())));
            ++files;
        }
    }
    EXPECT_GT(files, 0u);
    EXPECT_TRUE(missing.empty()) << missing.front();
    EXPECT_TRUE(fixedWords.empty()) << fixedWords.front();
}
