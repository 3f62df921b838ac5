/*
 * Turns the face list of fonts/fonts.json into file paths, in the order listed. The result is all
 * or nothing: on failure paths is empty and error names the file, while an empty list succeeds
 * with no paths.
 */
#include "engine/render/FontList.h"

#include <nlohmann/json.hpp>

#include "engine/platform/FileReader.h"

namespace engine {
namespace {

// File names stay inside the fonts folder.
bool plainFileName(const nlohmann::json& j) {
    if (!j.is_string()) return false;
    const std::string name = j.get<std::string>();
    // The two dot names contain no separator, so they need their own tests.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

bool FontList::read(const std::string& contentDir, std::vector<std::string>& paths, std::string& error) {
    paths.clear();
    const std::string folder = contentDir + "/fonts";
    const std::string file = folder + "/fonts.json";
    std::string text;
    std::string problem;
    if (!FileReader::readText(file, text, problem)) {
        error = file + ": cannot be read";
        return false;
    }
    // With exceptions off, malformed text yields a discarded value, which the next test rejects.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("faces") || !j["faces"].is_array()) {
        error = file + ": expected {\"faces\": [{\"file\": NAME}, ...]}";
        return false;
    }
    for (const auto& face : j["faces"]) {
        // contains() must come before the index, because looking up a missing key in a const json
        // object is undefined.
        if (!face.is_object() || !face.contains("file") || !plainFileName(face["file"])) {
            error = file + ": every face needs \"file\", a plain file name";
            paths.clear();
            return false;
        }
        paths.push_back(folder + "/" + face["file"].get<std::string>());
    }
    return true;
}

}  // namespace engine
