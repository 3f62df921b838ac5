/*
 * Parses the command line and runs the app; a parse error prints the usage and exits with 2.
 */
#include <cstdio>

#include "App.h"
#include "AppOptions.h"

int main(int argc, char** argv) {
    AppOptions options;
    std::string error = AppOptions::parse(argc, argv, options);
    if (!error.empty()) {
        std::fprintf(stderr, "stickduel: %s\n%s", error.c_str(), AppOptions::usage());
        return 2;
    }
    return App(std::move(options)).run();
}
