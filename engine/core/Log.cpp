#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool gEnabled = true;
bool gEcho = true;
Log::Sink gSink;
}  // namespace

void Log::info(std::string_view text) { write(Level::Info, text); }
void Log::error(std::string_view text) { write(Level::Error, text); }
void Log::disableForever() { gEnabled = false; }
bool Log::enabled() { return gEnabled; }
void Log::setSink(Sink sink) { gSink = std::move(sink); }
void Log::setEcho(bool echo) { gEcho = echo; }

void Log::write(Level level, std::string_view text) {
    if (!gEnabled) return;
    if (gEcho) {
        std::fprintf(stderr, "%s%.*s\n", level == Level::Error ? "error: " : "", int(text.size()), text.data());
    }
    if (gSink) gSink(level, text);
}

}  // namespace engine
