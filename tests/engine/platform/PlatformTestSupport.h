#pragma once
// Helpers for the platform tests: a temporary folder per test and a capture
// of the log's lines.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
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

}  // namespace sdtest
