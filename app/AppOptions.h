#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The command line of stickduel. Parsing never exits: it returns an error
// line for main to print (exit status 2).
struct AppOptions {
    bool headless = false;
    bool checkContent = false;
    bool help = false;
    bool autoplay = false;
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
    std::optional<long> screenshotFrame;
    std::optional<int> rounds;
    // --jobs N: N autoplay runs of seeds seed..seed+N-1 in parallel processes.
    std::optional<int> jobs;
    // Set for the processes of a --jobs run: the match report goes to this
    // pipe in record form instead of to standard output.
    int reportFd = -1;
    std::vector<std::pair<std::string, std::string>> settings;  // --set KEY=VALUE, in order

    // Fills options from argv; returns an error line, or empty on success.
    static std::string parse(int argc, char** argv, AppOptions& out);
    static const char* usage();
};
