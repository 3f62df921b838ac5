/*
 * Writes JSON lines to a single process-wide output, either a file opened here or standard output.
 * gOwned tells the two apart, so closing ends a file but only flushes standard output. Until an
 * open succeeds, emitting does nothing.
 */
#include "engine/core/EventStream.h"

#include <nlohmann/json.hpp>

#include "engine/core/FieldValueJson.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
std::FILE* gOut = nullptr;
bool gOwned = false;
}  // namespace

bool EventStream::open(const std::string& target) {
    close();
    if (target == "-") {
        gOut = stdout;
        gOwned = false;
        return true;
    }
    gOut = std::fopen(target.c_str(), "w");
    gOwned = gOut != nullptr;
    return gOut != nullptr;
}

void EventStream::close() {
    if (gOut && gOwned) std::fclose(gOut);
    if (gOut && !gOwned) std::fflush(gOut);
    gOut = nullptr;
    gOwned = false;
}

bool EventStream::isOpen() { return gOut != nullptr; }

void EventStream::emit(std::string_view type, const FieldValue& fields) {
    if (!gOut) return;
    nlohmann::json line = {{"t", Time::time()}, {"frame", Time::frameCount()}, {"type", type}};
    // Set after the three standard keys, so an event field named "t", "frame" or "type" replaces
    // the standard value.
    for (const auto& [key, value] : fields.entries()) line[key] = fieldValueToJson(value);
    // Indent -1 keeps the object on one line, and the replace handler substitutes invalid UTF-8
    // where the default would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text.push_back('\n');
    std::fwrite(text.data(), 1, text.size(), gOut);
}

}  // namespace engine
