/*
 * Walks the engine and game folders of a source tree, picks the include directives out of each
 * source file with a regex, and turns each one that crosses a forbidden border into a line of
 * text. check() makes sure both folders exist, then runs the engine, backend and subsystem passes,
 * which append to one vector through a shared Report. The subsystem pass also reads the DEPS words
 * from each CMakeLists.txt and compares them with the includes in both directions. The text is not
 * preprocessed, so an include under a false #if counts too.
 */
#include "tests/layering/IncludeRules.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>

namespace IncludeRules {

namespace {

namespace fs = std::filesystem;

struct Include {
    int line;
    std::string header;
};

// The broken rules, with paths relative to the source root.
struct Report {
    // Both members are references: a Report must not outlive the path and vector it was built
    // from, and the const add() can still append.
    const fs::path& root;
    std::vector<std::string>& lines;

    std::string relative(const fs::path& path) const { return path.lexically_relative(root).generic_string(); }
    void add(const fs::path& file, const Include& include, std::string_view why) const {
        lines.push_back(relative(file) + ":" + std::to_string(include.line) + ": includes \"" + include.header +
                        "\": " + std::string(why));
    }
};

bool isSource(const fs::path& path) {
    // The extension keeps its dot and the match is case-sensitive; CMakeLists.txt falls out here.
    static const std::array<std::string_view, 5> extensions = {".h", ".hpp", ".cpp", ".cc", ".inl"};
    const std::string ext = path.extension().string();
    return std::find(extensions.begin(), extensions.end(), ext) != extensions.end();
}

// Sorted, so the report reads the same on every run.
std::vector<fs::path> sourcesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && isSource(entry.path())) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<Include> includesOf(const fs::path& file) {
    // Static, so the pattern is compiled once and not per file. Group 1 is the bare path: "  #
    // include <curl/curl.h>" gives curl/curl.h. A directive behind // does not match, as only
    // spaces may stand before the #.
    static const std::regex directive(R"(^\s*#\s*include\s*[<"]([^">]+)[">])");
    std::vector<Include> includes;
    std::ifstream in(file);
    std::string text;
    std::smatch match;
    for (int line = 1; std::getline(in, text); ++line) {
        if (std::regex_search(text, match, directive)) includes.push_back({line, match[1].str()});
    }
    return includes;
}

// substr clamps to the text's length, so a text shorter than the prefix compares unequal.
bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The libraries the engine wraps for the game.
bool isBackendHeader(std::string_view header) {
    // "SDL" has no slash, so it catches SDL.h and SDL_ttf.h alike; the other two match folders.
    return startsWith(header, "SDL") || startsWith(header, "box2d/") || startsWith(header, "curl/");
}

// "game/bots/aiControl.h" -> "bots"; "" for a header outside a subsystem.
std::string subsystemOf(std::string_view header) {
    if (!startsWith(header, "game/")) return {};
    header.remove_prefix(5);
    const size_t slash = header.find('/');
    // A header directly in game/, such as "game/Loose.h", has no second slash and belongs to no
    // subsystem.
    return slash == std::string_view::npos ? std::string() : std::string(header.substr(0, slash));
}

// The modules named after DEPS in the folder's sd_module call.
std::set<std::string> declaredDeps(const fs::path& cmakeLists) {
    std::ifstream in(cmakeLists);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // [^)]* also crosses line breaks, so a call may span several lines; it ends at the first
    // closing bracket.
    static const std::regex call(R"(sd_module\s*\(([^)]*)\))");
    std::smatch match;
    std::set<std::string> deps;
    // A folder without a CMakeLists.txt reads as empty text and ends here with no deps, so each
    // sibling it includes is reported.
    if (!std::regex_search(text, match, call)) return deps;
    std::istringstream words(match[1].str());
    bool inDeps = false;
    for (std::string word; words >> word;) {
        // DEPS switches collecting on and LIBS switches it off: "bots DEPS common core LIBS x"
        // gives common and core, the module's own name coming too early to count.
        if (word == "DEPS" || word == "LIBS") inDeps = word == "DEPS";
        else if (inDeps) deps.insert(word);
    }
    return deps;
}

void checkEngine(const Report& report, const fs::path& engine) {
    for (const fs::path& file : sourcesUnder(engine)) {
        for (const Include& include : includesOf(file)) {
            if (startsWith(include.header, "game/")) report.add(file, include, "the engine knows nothing of the game");
        }
    }
}

void checkBackends(const Report& report, const fs::path& game) {
    for (const fs::path& file : sourcesUnder(game)) {
        for (const Include& include : includesOf(file)) {
            if (isBackendHeader(include.header))
                report.add(file, include, "the game sees engine types, not SDL, Box2D or curl");
        }
    }
}

void checkSubsystem(const Report& report, const fs::path& folder, const std::set<std::string>& subsystems) {
    const std::string name = folder.filename().string();
    const std::string listName = report.relative(folder / "CMakeLists.txt");
    const std::set<std::string> deps = declaredDeps(folder / "CMakeLists.txt");
    std::set<std::string> used;
    for (const fs::path& file : sourcesUnder(folder)) {
        for (const Include& include : includesOf(file)) {
            const std::string sibling = subsystemOf(include.header);
            if (sibling.empty() || sibling == name) continue;
            used.insert(sibling);
            if (!deps.count(sibling)) report.add(file, include, listName + " does not list " + sibling + " in DEPS");
        }
    }
    // Runs after the file loop because used must be complete. DEPS may also name modules that are
    // no folder of game/, such as core in "DEPS common core"; those are skipped, since includes of
    // them are not tracked here.
    for (const std::string& dep : deps) {
        if (subsystems.count(dep) && !used.count(dep))
            report.lines.push_back(listName + ": lists " + dep + " in DEPS, but no file of game/" + name +
                                   " includes it");
    }
}

void checkSubsystems(const Report& report, const fs::path& game) {
    std::set<std::string> subsystems;
    for (const auto& entry : fs::directory_iterator(game)) {
        if (entry.is_directory()) subsystems.insert(entry.path().filename().string());
    }
    // The set is filled first, because each folder's check needs the names of all its siblings.
    for (const std::string& name : subsystems) checkSubsystem(report, game / name, subsystems);
}

}  // namespace

std::vector<std::string> check(const fs::path& sourceRoot) {
    std::vector<std::string> broken;
    for (const char* layer : {"engine", "game"}) {
        if (!fs::is_directory(sourceRoot / layer))
            broken.push_back("no " + std::string(layer) + "/ folder in " + sourceRoot.string());
    }
    // The directory iterators below throw on a missing folder, so the passes run only when both
    // layers are there.
    if (!broken.empty()) return broken;
    const Report report{sourceRoot, broken};
    checkEngine(report, sourceRoot / "engine");
    checkBackends(report, sourceRoot / "game");
    checkSubsystems(report, sourceRoot / "game");
    return broken;
}

}  // namespace IncludeRules
