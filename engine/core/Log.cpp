/*
 * Sends each log line to standard error, a file and a sink, all through write. The settings are
 * process-wide variables that the setters change without locking.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>

namespace engine {
namespace {
bool gEnabled = true;
Log::Echo gEcho = Log::Echo::All;
Log::Sink gSink;
std::ofstream gFile;
}  // namespace

void Log::info(std::string_view text) { write(Level::Info, text); }
void Log::error(std::string_view text) { write(Level::Error, text); }
void Log::disableForever() { gEnabled = false; }
bool Log::enabled() { return gEnabled; }
void Log::setSink(Sink sink) { gSink = std::move(sink); }
void Log::setEcho(bool echo) { gEcho = echo ? Echo::All : Echo::None; }
void Log::setEcho(Echo echo) { gEcho = echo; }

bool Log::setFile(const std::filesystem::path& path) {
    gFile.close();
    // Closing a stream that was not open sets its fail bit, so the state is reset.
    gFile.clear();
    if (path.empty()) return true;
    gFile.open(path, std::ios::out | std::ios::trunc);
    return gFile.is_open();
}

void Log::write(Level level, std::string_view text) {
    // Tested before any output, so disabling silences all three destinations.
    if (!gEnabled) return;
    const char* prefix = level == Level::Error ? "error: " : "";
    // The length is passed explicitly because a string_view need not end in a null byte.
    if (gEcho == Echo::All || (gEcho == Echo::Errors && level == Level::Error))
        std::fprintf(stderr, "%s%.*s\n", prefix, int(text.size()), text.data());
    if (gFile.is_open()) {
        gFile << prefix << text << '\n';
        // Errors reach the disk at once; plain lines go with the buffer.
        if (level == Level::Error) gFile.flush();
    }
    // The sink gets the level separately, and the text without its prefix.
    if (gSink) gSink(level, text);
}

}  // namespace engine
