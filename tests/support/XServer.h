// A private X server (Xvfb) for tests that open a real window, and the
// environment settings such a test changes for its duration.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Starts a throwaway Xvfb for a test and swaps environment variables around it. XServer finds the
// program on PATH, spawns it quietly on a display that looks free, and waits for its socket to
// appear. Only after start() returns an empty string does display() hold a name, which a test can
// put in DISPLAY through ScopedEnv. Both classes undo their work in their destructors.
extern char** environ;

namespace sdtest {

inline std::optional<std::string> findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// Returns the child's pid, or -1 on failure. The program goes in as argv[0] before pointers are
// taken, because inserting later could move the strings they point to.
inline pid_t spawn(const std::string& program, std::vector<std::string> args, bool quiet) {
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    // posix_spawn reports failure through its return value and may leave pid unspecified, so it is
    // set back to -1.
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// An X server of our own on a free display number, stopped when done.
class XServer {
public:
    ~XServer() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        // Reaps the child, so no zombie stays behind and the server has exited before the test
        // goes on.
        waitpid(pid_, nullptr, 0);
    }

    // Empty when it runs; otherwise why it cannot.
    std::string start() {
        const auto xvfb = findProgram("Xvfb");
        if (!xvfb) return "Xvfb is not installed";
        for (int n = 93; n < 140; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (std::filesystem::exists(socket) || std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            pid_ = spawn(*xvfb, {":" + std::to_string(n), "-screen", "0", "640x480x24", "-nolisten", "tcp"}, true);
            if (pid_ < 0) return "Xvfb cannot be started";
            // Waits up to 100 * 50 ms, about 5 seconds, for each display.
            for (int waited = 0; waited < 100; ++waited) {
                if (std::filesystem::exists(socket)) {
                    display_ = ":" + std::to_string(n);
                    return {};
                }
                if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;  // display taken: try the next
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            // Zero means the server still runs but never opened its socket. If the loop above
            // already reaped it, this call returns -1 and no signal goes to a pid that is no
            // longer ours.
            if (waitpid(pid_, nullptr, WNOHANG) == 0) {
                ::kill(pid_, SIGTERM);
                waitpid(pid_, nullptr, 0);
            }
            pid_ = -1;
        }
        return "no X server could run on any free display";
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

// Sets an environment variable for the test's duration.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // Copied before setenv, which may invalidate the pointer getenv gave. Staying empty
        // records that the variable was unset, so the destructor removes it.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace sdtest
