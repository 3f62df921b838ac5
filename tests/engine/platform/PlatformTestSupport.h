#pragma once
// Helpers for the platform tests: a temporary folder per test, a capture
// of the log's lines and a way to run a check where file permissions bind.
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace sdtest {

// A new empty folder, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sd-platform-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) path_ = made;
        EXPECT_FALSE(path_.empty()) << "could not create a temporary folder";
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Silences the log's standard error output and keeps every line.
class LogCapture {
public:
    struct Line {
        engine::Log::Level level;
        std::string text;
    };

    LogCapture() {
        engine::Log::setEcho(false);
        engine::Log::setSink([this](engine::Log::Level level, std::string_view text) {
            lines_.push_back({level, std::string(text)});
        });
    }
    ~LogCapture() {
        engine::Log::setSink({});
        engine::Log::setEcho(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const Line& line : lines_) {
            if (line.level == engine::Log::Level::Error) out.push_back(line.text);
        }
        return out;
    }
    // Error lines that contain every one of `parts`.
    int errorsWith(std::initializer_list<std::string_view> parts) const {
        int n = 0;
        for (const std::string& line : errors()) {
            bool all = true;
            for (std::string_view part : parts) all = all && line.find(part) != std::string::npos;
            n += all ? 1 : 0;
        }
        return n;
    }
    std::string allErrors() const {
        std::string out;
        for (const std::string& line : errors()) out += line + "\n";
        return out;
    }
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

// Runs `check` as a user whom file permissions bind. Not root: right here.
// Root: in a forked child that hands `folder` to the user "nobody" and drops
// to it; the child prints its own failures, and they fail the test here.
// Returns why nothing ran (root with no user to drop to), else "".
inline std::string runUnprivileged(const std::filesystem::path& folder, const std::function<void()>& check) {
    if (::geteuid() != 0) {
        check();
        return {};
    }
    const passwd* nobody = ::getpwnam("nobody");
    if (!nobody) return "running as root, and there is no user \"nobody\" to drop to";
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    if (::chown(folder.c_str(), uid, gid) != 0) return "cannot hand the test folder to nobody: " + std::string(std::strerror(errno));
    constexpr int kCannotDrop = 77;
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) return "cannot fork: " + std::string(std::strerror(errno));
    if (pid == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0 || ::geteuid() == 0) ::_exit(kCannotDrop);
        check();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return "lost the unprivileged child";
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDrop) return "running as root, and cannot drop to nobody";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the check as nobody failed (its lines are above)";
    return {};
}

}  // namespace sdtest
