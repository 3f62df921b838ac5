/*
 * Loads the game's texts from JSON and answers lookups by key in the current language. Loading
 * builds a list of languages and, for each key, a vector of texts in the same order, so a single
 * column index serves the whole table. setLanguage turns a language name into that index, and
 * followSettings picks the name from the stored setting or, failing that, from the system locale.
 * A successful load and a real change of language both raise revision_.
 */
#include "engine/data/StringTable.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

StringTable& StringTable::current() {
    static StringTable table;
    return table;
}

bool StringTable::load(const std::string& contentDir, std::string& error) {
    const std::string path = contentDir + "/strings.json";
    std::string text;
    std::string problem;
    if (!FileReader::readText(path, text, problem)) {
        error = path + ": cannot be read (" + problem + ")";
        return false;
    }
    return loadText(text, path, error);
}

bool StringTable::loadText(std::string_view text, std::string_view source, std::string& error) {
    const std::string where(source);
    // Parsing runs with exceptions off, so malformed text comes back as a discarded value and is
    // reported below with the other shape errors.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("languages") || !root["languages"].is_array() ||
        root["languages"].empty() || !root.contains("strings") || !root["strings"].is_object()) {
        error = where + ": expected JSON with a list \"languages\" and an object \"strings\"";
        return false;
    }
    std::vector<std::string> languages;
    for (const auto& l : root["languages"]) {
        if (!l.is_string() || l.get<std::string>().empty()) {
            error = where + ": languages: expected names such as \"zh\"";
            return false;
        }
        languages.push_back(l.get<std::string>());
    }
    const std::string fallback = root.value("fallback", languages.front());
    // languageForLocale hands the fallback out as a language name, so one outside the list would
    // have no column to show.
    if (std::find(languages.begin(), languages.end(), fallback) == languages.end()) {
        error = where + ": fallback: \"" + fallback + "\" is not one of the languages";
        return false;
    }
    // Entries are gathered in a local map and moved in only after the last one passes, so a failed
    // load leaves the table as it was.
    decltype(entries_) entries;
    for (const auto& [key, entry] : root["strings"].items()) {
        std::vector<std::string> texts;
        for (const std::string& language : languages) {
            if (!entry.is_object() || !entry.contains(language) || !entry[language].is_string()) {
                error = where + ": strings/" + key + ": no text for \"" + language + "\"";
                return false;
            }
            texts.push_back(entry[language].get<std::string>());
        }
        entries.emplace(key, std::move(texts));
    }
    languages_ = std::move(languages);
    fallback_ = fallback;
    entries_ = std::move(entries);
    // Even an unchanged name is resolved again, because the new list may be ordered differently:
    // with "en" current, going from [zh, en] to [en, zh] moves the column from 1 to 0. A first
    // load with no language set takes the first one.
    setLanguage(language_.empty() ? languages_.front() : language_);
    // Raised even if setLanguage changed nothing, since the texts themselves may be new.
    ++revision_;
    return true;
}

void StringTable::setLanguage(std::string_view language) {
    const auto at = std::find(languages_.begin(), languages_.end(), language);
    if (at == languages_.end() && !languages_.empty()) {
        Log::error("strings: no language '" + std::string(language) + "'; showing " + languages_.front());
    }
    const size_t column = at == languages_.end() ? 0 : size_t(at - languages_.begin());
    // Before any load there is no list to check against, so the name is kept as given and the next
    // load resolves it.
    const std::string chosen = languages_.empty() ? std::string(language) : languages_[column];
    if (chosen == language_ && column == column_) return;
    language_ = chosen;
    column_ = column;
    ++revision_;
}

void StringTable::followSettings(const SettingsStore& store) {
    const std::string chosen = store.getString(kLanguageSetting, "");
    const bool known = std::find(languages_.begin(), languages_.end(), chosen) != languages_.end();
    if (!chosen.empty() && !known) {
        Log::error(std::string("strings: the ") + kLanguageSetting + " setting names no language of the game ('" +
                   chosen + "'); following the system");
    }
    // An empty setting and an unknown one both end up here with known false.
    setLanguage(known ? chosen : languageForLocale(systemLocale()));
}

bool StringTable::has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

const std::string& StringTable::text(std::string_view key) const {
    const auto at = entries_.find(key);
    if (at == entries_.end()) {
        Log::error("strings: no entry '" + std::string(key) + "'");
        // The result is a reference, so the key needs storage that outlives the call. The next
        // missing key on the same thread overwrites it.
        static thread_local std::string self;
        self.assign(key);
        return self;
    }
    return at->second[column_];
}

std::string StringTable::languageForLocale(std::string_view locale) const {
    // Cuts at the first separator: "zh_CN.UTF-8" gives "zh". With no separator the whole name is
    // compared.
    const std::string_view part = locale.substr(0, locale.find_first_of("_-.@"));
    for (const std::string& language : languages_) {
        if (part.size() == language.size() && std::equal(part.begin(), part.end(), language.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return language;
    }
    return fallback_;
}

std::string StringTable::systemLocale() {
    // Desktops say it in the environment; SDL asks the phone.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as absent, and the next one is tried.
        if (value && *value) return value;
    }
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Copied into a string before the list is freed, because the text belongs to that list.
        std::string found = locales[0].language ? locales[0].language : "";
        SDL_free(locales);
        if (!found.empty()) return found;
    }
    return {};
}

}  // namespace engine
