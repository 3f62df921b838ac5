// Runs the real stickduel binary, as a player or a script would, and reads
// what it leaves behind: its output, its state dump, its event stream.
#pragma once
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app_test {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out;
};

// Runs stickduel with arguments (already shell-quoted), capturing stdout+stderr.
inline Result run(const std::string& args) {
    std::string cmd = std::string(STICKDUEL_BIN) + " " + args + " 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

// The state dump's entry for the object at that path, or null.
inline nlohmann::json dumpedObject(const nlohmann::json& dump, const std::string& path) {
    for (const auto& o : dump["objects"]) {
        if (o["path"] == path) return o;
    }
    return nullptr;
}

// What a command prints on its standard output.
inline std::string commandOutput(const std::string& cmd) {
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    std::array<char, 512> buf{};
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

// Every line of an event stream file, parsed.
inline std::vector<nlohmann::json> readEvents(const fs::path& file) {
    std::vector<nlohmann::json> events;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) events.push_back(nlohmann::json::parse(line));
    return events;
}

// A fresh data folder per test, so no run sees another's stored settings.
class StickduelTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        data = fs::temp_directory_path() / ("sd-app-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(data);
        fs::create_directories(data);
    }
    void TearDown() override { fs::remove_all(data); }
    std::string dataArg() const { return "--data-dir '" + data.string() + "'"; }
    // The rows of a query on the stored settings, as the sqlite3 client prints them.
    std::string storedRows(const std::string& sql) const {
        return commandOutput("sqlite3 '" + (data / "settings.db").string() + "' \"" + sql + "\"");
    }
    // Runs headless with these arguments and returns the state dump at the end.
    nlohmann::json runAndDump(const std::string& args) {
        const fs::path state = data / "state.json";
        Result r = run("--headless " + args + " --dump-state '" + state.string() + "' " + dataArg());
        EXPECT_EQ(r.status, 0) << args << "\n" << r.out;
        std::ifstream in(state);
        return in ? nlohmann::json::parse(in) : nlohmann::json();
    }
    fs::path data;
};

}  // namespace app_test
