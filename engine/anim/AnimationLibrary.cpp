/*
 * Finds controllers and clips by name, reading each from the content folder on first request and
 * sharing the result through two maps. Loading a controller also loads its clips: parseController
 * gives the parser a callback into loadClip, which uses the same clip map as clip(). The inner
 * helpers hand problems back as text, and the outer methods log them. checkAll goes through
 * controller() too, so it checks by the same path that play uses.
 */
#include "engine/anim/AnimationLibrary.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/platform/FileReader.h"

namespace engine {
namespace {

// Content names become file names: keep them to plain names, never paths.
bool plainName(const std::string& name) {
    // Separators are not among the allowed characters and a leading dot is refused, so
    // "walk-2.left" passes while "../walk" and ".." do not.
    return !name.empty() && name.size() <= 64 && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               // isalnum is undefined for negative values, which a plain char can hold for
               // non-ASCII bytes.
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == ' ';
           });
}

// The JSON of a file, or discarded with `error` set.
nlohmann::json readJson(const std::string& path, std::string& error) {
    std::string text;
    std::string problem;
    if (!FileReader::readText(path, text, problem)) {
        error = path + ": cannot be read (" + problem + ")";
        // Discarded marks the failure because null is itself valid JSON and could be a file's real
        // content.
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    nlohmann::json j;
    if (!parseJson(text, j, problem)) {
        error = path + ": " + problem;
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    return j;
}

}  // namespace

AnimationLibrary& AnimationLibrary::instance() {
    // Built on the first call, so code running during static initialisation can use it whatever
    // the order of files.
    static AnimationLibrary library;
    return library;
}

// Entries from the old folder would otherwise keep answering for the same names. Controllers added
// as text are dropped too; anyone still holding a shared pointer keeps their object.
void AnimationLibrary::setContentDir(std::string dir) {
    contentDir_ = std::move(dir);
    controllers_.clear();
    clips_.clear();
}

std::shared_ptr<const AnimatorController> AnimationLibrary::controller(const std::string& name) {
    // The entry found may be null, meaning the name failed before; it is returned without another
    // read or log line.
    if (auto it = controllers_.find(name); it != controllers_.end()) return it->second;
    std::shared_ptr<const AnimatorController> made;
    if (!plainName(name)) {
        Log::error("animator controller '" + name + "': not a plain name");
    } else {
        const std::string path = contentDir_ + "/anim/" + name + ".json";
        std::string error;
        nlohmann::json j = readJson(path, error);
        if (j.is_discarded()) {
            Log::error(error);
        } else {
            made = parseController(name, j, path);
        }
    }
    // Stored even when null, which is what keeps a bad name from being reported again.
    controllers_[name] = made;
    return made;
}

// The name is only a map key here, so it need not be a plain name. Text that is not JSON leaves an
// earlier controller of that name in place, while JSON that is no valid controller replaces it
// with null.
bool AnimationLibrary::addController(const std::string& name, std::string_view text) {
    nlohmann::json j;
    std::string problem;
    if (!parseJson(text, j, problem)) {
        Log::error("animator controller '" + name + "': " + problem);
        return false;
    }
    auto made = parseController(name, j, name);
    controllers_[name] = made;
    return made != nullptr;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::parseController(const std::string& name,
                                                                            const nlohmann::json& j,
                                                                            const std::string& source) {
    std::string error;
    // Clips come through the shared map, so two controllers naming the same clip get one object.
    auto parsed = AnimatorController::parse(
        name, j, [this](const std::string& clipName, std::string& problem) { return loadClip(clipName, problem); },
        error);
    if (!parsed) {
        Log::error(source + ": " + error);
        return nullptr;
    }
    return std::make_shared<const AnimatorController>(std::move(*parsed));
}

std::shared_ptr<const AnimationClip> AnimationLibrary::clip(const std::string& name) {
    std::string error;
    auto found = loadClip(name, error);
    if (!found) Log::error(error);
    return found;
}

// Reports through `error` and does not log, so that the caller can add where the clip was wanted.
std::shared_ptr<const AnimationClip> AnimationLibrary::loadClip(const std::string& name, std::string& error) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    if (!plainName(name)) {
        error = "clip '" + name + "': not a plain name";
        return nullptr;
    }
    const std::string path = contentDir_ + "/anim/clips/" + name + ".json";
    nlohmann::json j = readJson(path, error);
    if (j.is_discarded()) return nullptr;
    auto parsed = AnimationClip::parse(name, j, error);
    if (!parsed) {
        error = path + ": " + error;
        return nullptr;
    }
    auto made = std::make_shared<const AnimationClip>(std::move(*parsed));
    clips_[name] = made;
    return made;
}

bool AnimationLibrary::checkAll() {
    namespace fs = std::filesystem;
    std::error_code ec;
    bool good = true;
    // Anything named *.json is meant as a controller, a folder so named too:
    // the run would try to read it.
    for (const auto& entry : fs::directory_iterator(contentDir_ + "/anim", ec)) {
        if (entry.path().extension() != ".json") continue;
        // The call stands left of && so that every controller is loaded and its problems logged
        // even after one has failed.
        good = controller(entry.path().stem().string()) != nullptr && good;
    }
    // A folder that cannot be opened makes the loop run zero times, and only ec tells that from an
    // empty folder.
    if (ec) {
        Log::error(contentDir_ + "/anim: " + ec.message());
        return false;
    }
    return good;
}

}  // namespace engine
