#pragma once
#include <functional>
#include <string_view>

namespace engine {

// The developer log: plain and error lines. Output can be switched off for
// the rest of the process; listeners (the event writer) still see nothing
// once it is off, as the game expects a silent log.
class Log {
public:
    enum class Level { Info, Error };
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

private:
    static void write(Level level, std::string_view text);
};

}  // namespace engine
