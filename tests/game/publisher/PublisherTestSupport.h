#pragma once
// Shared pieces of the publisher tests: a runtime with a memory store, a
// capture of the log, a host that records calls, stand-ins for the UI's
// buttons and labels, scene loads that only record the name, and running a
// check in a child process (for another time zone, or for code that
// switches the log off for good).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "game/publisher/PublisherClock.h"
#include "game/publisher/PublisherConfig.h"
#include "game/publisher/UiBindings.h"

namespace pubtest {

class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<std::string>& errors() const { return errors_; }
    bool has(std::string_view line) const;
    // The first line that starts with prefix, or "" when none does.
    std::string startingWith(std::string_view prefix) const;
    void clear();

private:
    std::vector<std::string> lines_;
    std::vector<std::string> errors_;
};

// Records every host call as "Method" or "Method(object,reply,value)".
class RecordingHost final : public engine::HostBridge {
public:
    std::vector<std::string> calls;
    void call(std::string_view method) override { calls.emplace_back(method); }
    void call(std::string_view method, std::string_view objectName, std::string_view replyMethod,
              std::string_view testValue) override;
};

// Buttons and labels: click listeners and texts kept per object. Clicking
// an object that is not active does nothing, as on screen.
class FakeUi {
public:
    FakeUi();
    ~FakeUi();
    FakeUi(const FakeUi&) = delete;
    FakeUi& operator=(const FakeUi&) = delete;

    // Runs the object's click listeners; false when it has none or is hidden.
    bool click(engine::GameObject* button);
    size_t listenerCount(engine::GameObject* button) const;
    std::string text(engine::GameObject* label) const;
    bool hasText(engine::GameObject* label) const { return texts_.count(label) != 0; }
    bool interactable(engine::GameObject* button) const;

private:
    std::map<engine::GameObject*, std::vector<std::function<void()>>> clicks_;
    std::map<engine::GameObject*, std::string> texts_;
    std::map<engine::GameObject*, bool> interactable_;
};

// Scene loads that only record the names asked for.
class RecordingScenes final : public engine::SceneSource {
public:
    std::vector<std::string> loaded;
    bool buildScene(engine::Runtime&, const std::string& name, std::vector<engine::GameObject*>&) override {
        loaded.push_back(name);
        return true;
    }
    std::string sceneAt(int) const override { return {}; }
    int buildIndexOf(const std::string&) const override { return -1; }
};

// A runtime with its own memory store, recording host and scene loads, and
// the log captured. Restores every global it changes.
// The game's string table in Chinese while it lives: the publisher's
// screens are checked against their Chinese texts.
struct ChineseStrings {
    ChineseStrings();
    ~ChineseStrings();
    std::string before;
};

class PublisherTest : public ::testing::Test {
protected:
    PublisherTest();
    ~PublisherTest() override;

    void runFrames(int n, double seconds = 1.0 / 60);
    void runSeconds(double seconds);

    LogCapture log;
    ChineseStrings chinese;
    engine::MemorySettingsStore store;
    RecordingHost host;
    RecordingScenes scenes;
    engine::Runtime rt;
};

// Runs fn in a forked child (with TZ set when tz is given) and returns what
// it returned; a child that does not end normally fails the test.
std::string inChild(const std::function<std::string()>& fn, const char* tz = nullptr);

// Fixes the publisher clock at the moment when the device's wall clock (in
// the current zone) reads the given date and time.
void setWallClock(int year, int month, int day, int hour, int minute, int second = 0);

}  // namespace pubtest
