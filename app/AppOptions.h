#pragma once
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// The command line of stickduel. Parsing never exits: it returns an error
// line for main to print (exit status 2).
struct AppOptions {
    bool headless = false;
    bool checkContent = false;
    bool help = false;
    bool autoplay = false;
    bool verbose = false;  // every log line on the terminal too, not only in the log file
    std::optional<std::string> scene;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<unsigned long long> seed;
    double dt = 1.0 / 60.0;
    std::optional<std::string> events;
    std::optional<std::string> dumpState;
    std::optional<std::string> dataDir;
    std::optional<std::string> contentDir;
    std::optional<std::string> inputFile;
    std::optional<std::string> screenshot;
    std::optional<std::string> arenaSheet;
    std::optional<long> screenshotFrame;
    std::optional<int> rounds;
    // --jobs N: N autoplay runs of seeds seed..seed+N-1 in parallel processes.
    std::optional<int> jobs;
    // Set for the processes of a --jobs run: the match report goes to this
    // pipe in record form instead of to standard output.
    int reportFd = -1;
    int width = 1280, height = 720;  // headless frame size (--size WxH)
    // --set KEY=VALUE, in order: a whole number is stored as an integer, a
    // decimal number as a float, anything else as text.
    struct Setting {
        std::string key;
        std::variant<int, float, std::string> value;
    };
    std::vector<Setting> settings;

    // The last frame --frames or --seconds asks for, if any.
    std::optional<long> lastFrame() const;

    // Fills options from argv; returns an error line, or empty on success.
    static std::string parse(int argc, char** argv, AppOptions& out);
    static const char* usage();
    // Frames a headless run lasts at most: a longer --seconds/--dt pair is
    // refused rather than silently cut.
    static constexpr double kMaxFrames = 1e9;
    // --dt bounds: a longer frame is cut to 1/3 s by the runtime.
    static constexpr double kMinFrameTime = 1e-4;
    static constexpr double kMaxFrameTime = 1.0 / 3.0;
};
