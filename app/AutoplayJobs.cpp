/*
 * Plays several autoplay matches at once by forking one child per job, each with its own seed,
 * settings folder and pipe. A child runs a complete App and writes its match record into the pipe;
 * the parent reads the records in start order, merges them and prints one report. The exit status
 * is the highest seen. If a job cannot be started, the ones already running are still collected.
 */
#include "AutoplayJobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "App.h"
#include "game/bots/MatchReport.h"

namespace {

namespace fs = std::filesystem;

// The default seed of a run, as App seeds it.
constexpr unsigned long long kDefaultSeed = 0x5EED;

struct Job {
    pid_t pid = -1;
    int reportFd = -1;
};

// Reads until end of file, which comes only when every copy of the pipe's write end is closed.
std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) text.append(buffer, size_t(n));
        else if (n == 0 || errno != EINTR) break;
    }
    return text;
}

// Where the runs keep their settings: under --data-dir, or a fresh
// temporary folder removed afterwards.
struct JobFolders {
    fs::path base;
    bool temporary = false;

    bool make(const AppOptions& options, std::string& error) {
        if (options.dataDir) {
            base = *options.dataDir;
            return true;
        }
        std::string pattern = (fs::temp_directory_path() / "stickduel-jobs-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real folder name
        // afterwards.
        if (!mkdtemp(pattern.data())) {
            error = "cannot make a folder for the runs' settings";
            return false;
        }
        base = pattern;
        temporary = true;
        return true;
    }
    // The run's folder, with a copy of the settings every run starts from.
    fs::path forJob(int index, std::string& error) const {
        const fs::path dir = base / ("job-" + std::to_string(index));
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (!ec && fs::exists(base / "settings.db"))
            fs::copy_file(base / "settings.db", dir / "settings.db", fs::copy_options::overwrite_existing, ec);
        if (ec) error = "cannot prepare the settings folder '" + dir.string() + "': " + ec.message();
        return dir;
    }
    // Only a folder made here is removed; one given with --data-dir stays, with its job folders.
    ~JobFolders() {
        std::error_code ec;
        if (temporary) fs::remove_all(base, ec);
    }
};

// With --seed 100 and --events e.log, job 2 plays seed 102 and writes e.log.2. Clearing jobs is
// essential, as the child would otherwise fork runs of its own.
AppOptions jobOptions(const AppOptions& options, int index, const fs::path& dataDir, int reportFd) {
    AppOptions job = options;
    job.jobs.reset();
    job.headless = true;
    job.seed = options.seed.value_or(kDefaultSeed) + unsigned(index);
    job.dataDir = dataDir.string();
    if (options.events) job.events = *options.events + "." + std::to_string(index);
    job.reportFd = reportFd;
    return job;
}

}  // namespace

int AutoplayJobs::run(const AppOptions& options) {
    JobFolders folders;
    std::string error;
    if (!folders.make(options, error)) {
        std::fprintf(stderr, "stickduel: %s\n", error.c_str());
        return 2;
    }
    // Text still buffered at the fork would be copied into each child and printed again by its
    // flush.
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<Job> jobs;
    int status = 0;
    for (int i = 0; i < *options.jobs; ++i) {
        const fs::path dir = folders.forJob(i, error);
        int ends[2];
        if (!error.empty() || pipe(ends) != 0) {
            std::fprintf(stderr, "stickduel: %s\n", error.empty() ? "cannot start a run" : error.c_str());
            status = 2;
            break;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            const int code = App(jobOptions(options, i, dir, ends[1])).run();
            close(ends[1]);
            // _exit does not flush stdio, so that is done by hand. It also skips the destructor of
            // folders, which in a child would delete the temporary folder while other runs use it.
            std::fflush(nullptr);
            _exit(code);
        }
        // The parent must drop its write end before the next fork: otherwise later children
        // inherit it and readAll would not see the end of this run's record.
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            std::fprintf(stderr, "stickduel: cannot start a run\n");
            status = 2;
            break;
        }
        jobs.push_back({pid, ends[0]});
    }
    std::vector<MatchReport> reports;
    for (const Job& job : jobs) {
        // The pipe is emptied before waiting. A child with a record larger than the pipe's buffer
        // blocks until it is read, so waiting first could hang both sides.
        const std::string record = readAll(job.reportFd);
        close(job.reportFd);
        int waited = 0;
        while (waitpid(job.pid, &waited, 0) < 0 && errno == EINTR) {
        }
        // A child ended by a signal has no exit code and counts as 2.
        const int code = WIFEXITED(waited) ? WEXITSTATUS(waited) : 2;
        if (code > status) status = code;
        MatchReport report({"", ""});
        if (!MatchReport::fromRecord(record, report) || record.empty()) {
            std::fprintf(stderr, "stickduel: a run gave no match report\n");
            if (status < 2) status = 2;
            continue;
        }
        reports.push_back(std::move(report));
    }
    if (reports.empty()) return status;
    MatchReport merged = reports.front();
    for (size_t i = 1; i < reports.size(); ++i) merged.append(reports[i]);
    std::printf("%d runs, seeds %llu to %llu\n", int(jobs.size()), options.seed.value_or(kDefaultSeed),
                options.seed.value_or(kDefaultSeed) + jobs.size() - 1);
    std::fputs(merged.text().c_str(), stdout);
    return status;
}
