#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

// The developer log: plain and error lines. They go to a log file (the
// game's is in its data folder), to the one sink (the event writer) and to
// standard error as far as the echo says. Output can be switched off for
// the rest of the process; the file and the sink see nothing once it is
// off either, as the game expects a silent log.
class Log {
public:
    enum class Level { Info, Error };
    // Which lines standard error shows.
    enum class Echo { None, Errors, All };
    using Sink = std::function<void(Level, std::string_view)>;

    static void info(std::string_view text);
    static void error(std::string_view text);
    // Switches every later line off, for good.
    static void disableForever();
    static bool enabled();
    // Where lines go besides standard error (one sink; empty to remove).
    static void setSink(Sink sink);
    // Standard error output on or off (tests keep it quiet).
    static void setEcho(bool echo);
    static void setEcho(Echo echo);
    // Every later line is also written to this file, made anew; false (and
    // no file) when it cannot be written. An empty path closes it.
    static bool setFile(const std::filesystem::path& path);

private:
    static void write(Level level, std::string_view text);
};

}  // namespace engine
