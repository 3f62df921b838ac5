#include "AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <regex>

namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

// KEY=VALUE of --set; empty on success, else the problem.
std::string parseSetting(const std::string& arg, AppOptions::Setting& out) {
    const size_t eq = arg.find('=');
    if (eq == std::string::npos || eq == 0) return "--set needs KEY=VALUE, not '" + arg + "'";
    out.key = arg.substr(0, eq);
    const std::string value = arg.substr(eq + 1);
    static const std::regex whole("-?[0-9]+");
    static const std::regex decimal("-?([0-9]+\\.[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?");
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
           "                 [--input FILE] [--autoplay] [--rounds N] [--events FILE|-]\n"
           "                 [--screenshot FILE --at FRAME] [--dump-state FILE] [--data-dir DIR]\n"
           "                 [--content DIR] [--set KEY=VALUE]... [--check-content] [--help]\n";
}

std::string AppOptions::parse(int argc, char** argv, AppOptions& out) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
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
        } else if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--scene" || arg == "--events" || arg == "--dump-state" || arg == "--data-dir" ||
                   arg == "--content" || arg == "--input" || arg == "--screenshot") {
            if (!value(v) || v.empty()) return arg + " needs a value";
            if (arg == "--scene") out.scene = v;
            else if (arg == "--events") out.events = v;
            else if (arg == "--dump-state") out.dumpState = v;
            else if (arg == "--data-dir") out.dataDir = v;
            else if (arg == "--content") out.contentDir = v;
            else if (arg == "--input") out.inputFile = v;
            else out.screenshot = v;
        } else if (arg == "--frames" || arg == "--at") {
            long n = 0;
            const long least = arg == "--at" ? 1 : 0;
            if (!value(v) || !parseNumber(v, n) || n < least || double(n) > kMaxFrames)
                return arg + " needs a whole number of frames from " + std::to_string(least) + " to 1000000000, not '" + v + "'";
            (arg == "--frames" ? out.frames : out.screenshotFrame) = n;
        } else if (arg == "--rounds") {
            int n = 0;
            if (!value(v) || !parseNumber(v, n) || n <= 0) return "--rounds needs a positive whole number, not '" + v + "'";
            out.rounds = n;
        } else if (arg == "--seconds" || arg == "--dt") {
            double s = 0;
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
    if (out.seconds && *out.seconds / out.dt > kMaxFrames)
        return "--seconds is more than 1000000000 frames of --dt";
    if (out.screenshotFrame && out.lastFrame() && *out.screenshotFrame > *out.lastFrame())
        return "--at " + std::to_string(*out.screenshotFrame) + " is after the last frame of the run (" +
               std::to_string(*out.lastFrame()) + ")";
    return {};
}

std::optional<long> AppOptions::lastFrame() const {
    if (frames) return *frames;
    if (seconds) return long(std::ceil(*seconds / dt - 1e-9));
    return std::nullopt;
}
