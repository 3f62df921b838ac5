#pragma once
// The log's error lines during a test (shared by the input, audio and
// animation tests).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace sdtest {

// Collects the error lines written while it lives; keeps stderr quiet.
class ErrorLines {
public:
    ErrorLines() {
        engine::Log::setEcho(false);
        engine::Log::setSink([this](engine::Log::Level level, std::string_view text) {
            if (level == engine::Log::Level::Error) lines.emplace_back(text);
        });
    }
    ~ErrorLines() {
        engine::Log::setSink({});
        engine::Log::setEcho(true);
    }
    ErrorLines(const ErrorLines&) = delete;
    ErrorLines& operator=(const ErrorLines&) = delete;

    std::vector<std::string> lines;
};

}  // namespace sdtest
