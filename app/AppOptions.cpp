/*
 * Turns the argument list into an AppOptions value, or into one line that says what is wrong. A
 * single pass over argv checks each option's own value as it is met; rules between options wait
 * until the pass is over, so the order on the command line does not matter to them. Numbers go
 * through one strict helper that refuses trailing text. When parsing fails, the options read
 * before the bad one are already stored, so the result should not be used.
 */
#include "AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <regex>

#include "game/common/StoredSettings.h"

namespace {

// Succeeds only if the whole text is one number: "12x", " 12", "+12" and empty text are refused. A
// minus sign is refused for unsigned types, so --seed -1 fails instead of wrapping round to a huge
// seed.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

// "1280x576": a frame size a screen could have.
bool parseSize(const std::string& text, int& width, int& height) {
    // Splits at the first lowercase x: "1280x576" gives 1280 and 576, while "1280x576x2" fails
    // because "576x2" is not a number. The outputs are written only after both sides pass, so a
    // refused size leaves the defaults alone.
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h)) return false;
    constexpr int kLeast = 16, kMost = 8192;
    if (w < kLeast || h < kLeast || w > kMost || h > kMost) return false;
    width = w;
    height = h;
    return true;
}

// KEY=VALUE of --set; empty on success, else the problem.
std::string parseSetting(const std::string& arg, AppOptions::Setting& out) {
    // The first '=' ends the key, so "a=b=c" stores "b=c" under "a". An empty value is allowed and
    // stored as text.
    const size_t eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) return "--set needs KEY=VALUE, not '" + arg + "'";
    out.key = arg.substr(0, eq);
    const std::string value = arg.substr(eq + 1);
    static const std::regex whole("-?[0-9]+");
    // The decimal form needs a point: "12" is an integer, "12.0", "5." and "1.5e3" are floats, and
    // "1e5" or "+5" stay text. The regexes are static so that they are compiled once.
    static const std::regex decimal("-?([0-9]+\\.[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?");
    // A value that looks like a number but does not fit is refused. Falling through to text would
    // silently change the type stored under that key.
    if (std::regex_match(value, whole)) {
        int n = 0;
        if (!parseNumber(value, n))
            return "--set " + out.key + "=" + value + ": a whole number must be from -2147483648 to 2147483647";
        out.value = n;
    } else if (std::regex_match(value, decimal)) {
        float f = 0;
        // from_chars refuses what overflows or underflows a float.
        if (!parseNumber(value, f) || !std::isfinite(f))
            return "--set " + out.key + "=" + value + ": the number is outside the 32-bit float range";
        out.value = f;
    } else {
        out.value = value;
    }
    return {};
}

}  // namespace

const char* AppOptions::usage() {
    return "usage: stickduel [--headless] [--scene NAME] [--frames N | --seconds S] [--seed N] [--dt S]\n"
           "                 [--input FILE] [--autoplay] [--bot aiControl|AI] [--rounds N] [--jobs N]\n"
           "                 [--events FILE|-] [--screenshot FILE --at FRAME] [--dump-state FILE] [--data-dir DIR]\n"
           "                 [--content DIR] [--set KEY=VALUE]... [--size WxH] [--verbose]\n"
           "                 [--check-content] [--arena-sheet FILE] [--help]\n";
}

// Repeating an option that holds one value replaces the earlier one, while --set and --bot append
// to the same list and keep their order.
std::string AppOptions::parse(int argc, char** argv, AppOptions& out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves i past it, so it is not read as an option afterwards.
        // It is taken as it stands: "--scene --headless" names a scene "--headless". When nothing
        // follows, v stays empty and the error messages show ''.
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            out.headless = true;
        } else if (arg == "--check-content") {
            out.checkContent = true;
        } else if (arg == "--autoplay") {
            out.autoplay = true;
        } else if (arg == "--verbose") {
            out.verbose = true;
        } else if (arg == "--size") {
            if (!value(v) || !parseSize(v, out.width, out.height))
                return "--size needs WIDTHxHEIGHT in pixels (16 to 8192 each), not '" + v + "'";
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--scene" || arg == "--events" || arg == "--dump-state" || arg == "--data-dir" ||
                   arg == "--content" || arg == "--input" || arg == "--screenshot" || arg == "--arena-sheet") {
            if (!value(v) || v.empty()) return arg + " needs a value";
            if (arg == "--scene") out.scene = v;
            else if (arg == "--events") out.events = v;
            else if (arg == "--dump-state") out.dumpState = v;
            else if (arg == "--data-dir") out.dataDir = v;
            else if (arg == "--content") out.contentDir = v;
            else if (arg == "--input") out.inputFile = v;
            else if (arg == "--arena-sheet") out.arenaSheet = v;
            else out.screenshot = v;
        } else if (arg == "--frames" || arg == "--at") {
            long n = 0;
            // The frame loops count from 1, so --at 0 could not match a frame, while --frames 0 is
            // a valid limit.
            const long least = arg == "--at" ? 1 : 0;
            if (!value(v) || !parseNumber(v, n) || n < least || double(n) > kMaxFrames)
                return arg + " needs a whole number of frames from " + std::to_string(least) + " to 1000000000, not '" + v + "'";
            (arg == "--frames" ? out.frames : out.screenshotFrame) = n;
        } else if (arg == "--rounds" || arg == "--jobs") {
            int n = 0;
            if (!value(v) || !parseNumber(v, n) || n <= 0) return arg + " needs a positive whole number, not '" + v + "'";
            (arg == "--rounds" ? out.rounds : out.jobs) = n;
        } else if (arg == "--seconds" || arg == "--dt") {
            double s = 0;
            // from_chars also accepts "inf" and "nan". A NaN would pass the test against zero, so
            // the finite check is what stops it.
            if (!value(v) || !parseNumber(v, s) || !std::isfinite(s) || s <= 0)
                return arg + " needs a positive number of seconds, not '" + v + "'";
            if (arg == "--dt" && (s < kMinFrameTime || s > kMaxFrameTime))
                return "--dt needs a frame time from 0.0001 to 0.333 seconds, not '" + v + "'";
            if (arg == "--seconds") out.seconds = s;
            else out.dt = s;
        } else if (arg == "--seed") {
            unsigned long long n = 0;
            if (!value(v) || !parseNumber(v, n)) return "--seed needs a whole number, not '" + v + "'";
            out.seed = n;
        } else if (arg == "--bot") {
            // The duel bot's brain, stored as its setting is.
            if (!value(v) || (v != "aiControl" && v != "AI")) return "--bot needs aiControl or AI, not '" + v + "'";
            out.settings.push_back({std::string(StoredSettings::BotBrain.key), v == "AI" ? 1 : 0});
        } else if (arg == "--set") {
            if (!value(v)) return "--set needs KEY=VALUE";
            Setting setting;
            if (std::string problem = parseSetting(v, setting); !problem.empty()) return problem;
            out.settings.push_back(std::move(setting));
        } else {
            return "unknown option '" + arg + "'";
        }
    }
    if (out.frames && out.seconds) return "--frames and --seconds cannot be used together";
    if (out.screenshot.has_value() != out.screenshotFrame.has_value()) return "--screenshot and --at go together";
    if (out.jobs && !out.autoplay) return "--jobs needs --autoplay";
    // The runs share the parent's standard output, and only the events path gets a suffix for each
    // run; the other two paths would be the same file for all of them.
    if (out.jobs && (out.screenshot || out.dumpState || out.events == "-"))
        return "--jobs writes no screenshot, state dump or events to standard output";
    // Has to come before lastFrame is called below: it keeps the quotient small enough to convert
    // to long.
    if (out.seconds && *out.seconds / out.dt > kMaxFrames)
        return "--seconds is more than 1000000000 frames of --dt";
    // Applies only when --frames or --seconds fixes the end. With other limits a screenshot frame
    // that was not reached is reported by App::run after the run.
    if (out.screenshotFrame && out.lastFrame() && *out.screenshotFrame > *out.lastFrame())
        return "--at " + std::to_string(*out.screenshotFrame) + " is after the last frame of the run (" +
               std::to_string(*out.lastFrame()) + ")";
    return {};
}

std::optional<long> AppOptions::lastFrame() const {
    if (frames) return *frames;
    // A part of a frame counts as a whole one: 1 second at a dt of 0.3 is 3.33, so 4 frames. The
    // small subtraction absorbs rounding error, so a quotient a hair above a whole number does not
    // add a frame.
    if (seconds) return long(std::ceil(*seconds / dt - 1e-9));
    return std::nullopt;
}
