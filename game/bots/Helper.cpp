/*
 * Measures distances and builds coloured error lines, with the type name turned from the
 * compiler's encoded form into a readable one before it is logged.
 */
#include "game/bots/Helper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Log.h"

float Helper::GetDistance(engine::Vec3 pos1, engine::Vec3 pos2) { return (pos1 - pos2).magnitude(); }

std::string Helper::errorLine(std::string_view type, std::string_view message) {
    std::string line = "<color=magenta>(";
    line += type;
    line += ")</color> <color=red>";
    line += message;
    line += "</color>";
    return line;
}

// The class's own name, as written in the source.
std::string Helper::typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free. On failure
    // the encoded name is used.
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                       std::free);
    return status == 0 && plain ? std::string(plain.get()) : std::string(type.name());
}

void Helper::writeError(std::string_view type, std::string_view message) {
    engine::Log::error(errorLine(type, message));
}
