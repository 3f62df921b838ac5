#include "AppOptions.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

const char* AppOptions::usage() {
    return "usage: stickduel [--headless] [--scene NAME] [--frames N | --seconds S] [--seed N] [--dt S]\n"
           "                 [--input FILE] [--autoplay] [--rounds N] [--jobs N] [--events FILE|-]\n"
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
            if (!value(v) || !parseNumber(v, n) || n < 0) return arg + " needs a whole number of frames, not '" + v + "'";
            (arg == "--frames" ? out.frames : out.screenshotFrame) = n;
        } else if (arg == "--rounds" || arg == "--jobs") {
            int n = 0;
            if (!value(v) || !parseNumber(v, n) || n <= 0) return arg + " needs a positive whole number, not '" + v + "'";
            (arg == "--rounds" ? out.rounds : out.jobs) = n;
        } else if (arg == "--seconds" || arg == "--dt") {
            double s = 0;
            if (!value(v) || !parseNumber(v, s) || !std::isfinite(s) || s <= 0)
                return arg + " needs a positive number of seconds, not '" + v + "'";
            if (arg == "--seconds") out.seconds = s;
            else out.dt = s;
        } else if (arg == "--seed") {
            unsigned long long n = 0;
            if (!value(v) || !parseNumber(v, n)) return "--seed needs a whole number, not '" + v + "'";
            out.seed = n;
        } else if (arg == "--set") {
            if (!value(v)) return "--set needs KEY=VALUE";
            size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0) return "--set needs KEY=VALUE, not '" + v + "'";
            out.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        } else {
            return "unknown option '" + arg + "'";
        }
    }
    if (out.frames && out.seconds) return "--frames and --seconds cannot be used together";
    if (out.screenshot.has_value() != out.screenshotFrame.has_value()) return "--screenshot and --at go together";
    if (out.jobs && !out.autoplay) return "--jobs needs --autoplay";
    if (out.jobs && (out.screenshot || out.dumpState || out.events == "-"))
        return "--jobs writes no screenshot, state dump or events to standard output";
    return {};
}
