#pragma once
#include "AppOptions.h"

// `--autoplay --jobs N`: N headless autoplay runs in parallel processes,
// one seed each (the given seed, then the next ones), every run in its own
// settings folder (a copy of the stored settings it starts from), and one
// match report merged from theirs. Events, when asked for, go to one file
// per run: FILE.0, FILE.1, ...
class AutoplayJobs {
public:
    // Process exit status: the worst of the runs'.
    static int run(const AppOptions& options);
};
