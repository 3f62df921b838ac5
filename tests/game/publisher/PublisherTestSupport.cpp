/*
 * Puts test doubles behind the process-wide hooks of the engine and the publisher code, and takes
 * them out again. Constructors point the log sink, UI bindings, settings store, host bridge and
 * publisher config at objects the fixture owns; the destructors clear those hooks. Tests move time
 * by ticking the runtime by hand. A check whose side effects must stay out of later tests runs
 * through inChild, in a forked copy of the process that hands its result back as a string.
 */
#include "tests/game/publisher/PublisherTestSupport.h"

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

#include "engine/core/Time.h"
#include "engine/data/StringTable.h"
#include "engine/platform/HostInbox.h"

namespace pubtest {

LogCapture::LogCapture() {
    engine::Log::setEcho(false);
    // The sink holds this object's address, so the capture must stay where it is while installed.
    // An error lands in both lists: errors() repeats a part of lines().
    engine::Log::setSink([this](engine::Log::Level level, std::string_view text) {
        lines_.emplace_back(text);
        if (level == engine::Log::Level::Error) errors_.emplace_back(text);
    });
}

LogCapture::~LogCapture() {
    engine::Log::setSink({});
    engine::Log::setEcho(true);
}

bool LogCapture::has(std::string_view line) const {
    for (const auto& l : lines_) {
        if (l == line) return true;
    }
    return false;
}

std::string LogCapture::startingWith(std::string_view prefix) const {
    for (const auto& l : lines_) {
        if (l.starts_with(prefix)) return l;
    }
    return {};
}

void LogCapture::clear() {
    lines_.clear();
    errors_.clear();
}

void RecordingHost::call(std::string_view method, std::string_view objectName, std::string_view replyMethod,
                         std::string_view testValue) {
    calls.push_back(std::string(method) + "(" + std::string(objectName) + "," + std::string(replyMethod) + "," +
                    std::string(testValue) + ")");
}

FakeUi::FakeUi() {
    auto& ui = publisher::UiBindings::current();
    ui.addClick = [this](engine::GameObject& go, std::function<void()> fn) { clicks_[&go].push_back(std::move(fn)); };
    ui.setText = [this](engine::GameObject& go, const std::string& text) { texts_[&go] = text; };
    ui.setInteractable = [this](engine::GameObject& go, bool on) { interactable_[&go] = on; };
}

FakeUi::~FakeUi() { publisher::UiBindings::current() = {}; }

bool FakeUi::click(engine::GameObject* button) {
    if (!button || !button->activeInHierarchy()) return false;
    auto it = clicks_.find(button);
    if (it == clicks_.end()) return false;
    const auto listeners = it->second;  // a listener may wire more
    for (const auto& fn : listeners) fn();
    return true;
}

size_t FakeUi::listenerCount(engine::GameObject* button) const {
    auto it = clicks_.find(button);
    return it == clicks_.end() ? 0 : it->second.size();
}

std::string FakeUi::text(engine::GameObject* label) const {
    auto it = texts_.find(label);
    return it == texts_.end() ? std::string() : it->second;
}

bool FakeUi::interactable(engine::GameObject* button) const {
    auto it = interactable_.find(button);
    // An object whose state was never set counts as interactable; only an explicit false gives
    // false.
    return it == interactable_.end() || it->second;
}

ChineseStrings::ChineseStrings() : before(engine::StringTable::current().language()) {
    std::string error;
    EXPECT_TRUE(engine::StringTable::current().load(SD_SOURCE_DIR "/content", error)) << error;
    engine::StringTable::current().setLanguage("zh");
}

ChineseStrings::~ChineseStrings() {
    if (!before.empty()) engine::StringTable::current().setLanguage(before);
}

// The members are complete before this body runs, log first, so loading the string table is
// already captured. They end in reverse order after the destructor's body: rt goes first, while
// the scenes, host and store it worked with still exist.
PublisherTest::PublisherTest() {
    engine::Settings::setStore(&store);
    engine::HostBridge::setCurrent(&host);
    publisher::PublisherConfig::setCurrent({});
    rt.setSceneSource(&scenes);
    // As a system of the runtime, the inbox hands posted answers over during a tick, so a test
    // posts and then runs a frame.
    rt.addSystem(&engine::HostInbox::instance());
}

PublisherTest::~PublisherTest() {
    engine::HostBridge::setCurrent(nullptr);
    publisher::PublisherConfig::setCurrent({});
    publisher::PublisherClock::setSource({});
    engine::Settings::setStore(nullptr);
    engine::Time::setTimeScale(1.0f);
}

void PublisherTest::runFrames(int n, double seconds) {
    for (int i = 0; i < n; ++i) rt.tick(seconds);
}

void PublisherTest::runSeconds(double seconds) {
    const double step = 0.25;
    // A length that is no multiple of the step is rounded up: 1.75 gives 7 ticks, 0.6 gives 3,
    // which is 0.75 s. The small tolerance stops a rounding error from adding a tick.
    for (double t = 0; t < seconds - 1e-9; t += step) rt.tick(step);
}

std::string inChild(const std::function<std::string()>& fn, const char* tz) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        if (tz) {
            setenv("TZ", tz, 1);
            tzset();
        }
        const std::string out = fn();
        size_t sent = 0;
        while (sent < out.size()) {
            const ssize_t n = write(fds[1], out.data() + sent, out.size() - sent);
            if (n <= 0) break;
            sent += size_t(n);
        }
        // _exit skips destructors and exit handlers, so the child neither tears down the fixture
        // nor reports as a test run. An EXPECT that fails inside fn is recorded only in the
        // child's memory; whatever must be checked has to be in the returned string.
        _exit(0);
    }
    // Without this the parent would itself keep the pipe open for writing, and its read loop would
    // never see the end.
    close(fds[1]);
    std::string out;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, size_t(n));
    close(fds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained: a child with more output than the pipe holds would
    // block in write and never exit.
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended badly; it wrote: " << out;
    return out;
}

void setWallClock(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // A negative value lets mktime work out whether summer time applies. The fields count from
    // 1900 and from month 0, so March 2024 is 124 and 2.
    tm.tm_isdst = -1;
    const auto moment = std::chrono::system_clock::from_time_t(std::mktime(&tm));
    publisher::PublisherClock::setSource([moment] { return moment; });
}

}  // namespace pubtest
