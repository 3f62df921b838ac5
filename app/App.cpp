/*
 * Carries one process from parsed options to an exit status. After the early ways out (help,
 * parallel jobs, content check, arena sheet), setUp builds the runtime, the engine systems on top
 * of it, the stored settings and the first scene, in that order. One of two loops then ticks the
 * runtime until a frame limit, a quit request or a finished bot ends it. finish reports, dumps
 * state and tears down in the reverse order; it also runs after a failed setUp, so it has to cope
 * with members that are still null.
 */
#include "App.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <type_traits>
#include <variant>

#include "AutoplayJobs.h"
#include "ArenaCheck.h"
#include "ArenaSheet.h"
#include "PublisherServices.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EventStream.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/data/StringTable.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"
#include "engine/data/StateDump.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/SettingsStore.h"
#include "engine/systems/EngineSystems.h"
#include "game/bots/Autoplay.h"
#include "game/campaign/CampaignAutoplay.h"
#include "game/campaign/CampaignScenes.h"
#include "game/common/DuelScenes.h"

#ifndef SD_DEFAULT_CONTENT_DIR
// A build may define this itself; the fallback is a relative path, so it is looked up from the
// working directory.
#define SD_DEFAULT_CONTENT_DIR "content"
#endif

namespace {

// Headless runs stop here unless --frames or --seconds say otherwise.
constexpr long kDefaultHeadlessFrames = 600;
// An autoplay run stops at its last round, or after this much game time
// per round asked for (one match when no --rounds is given).
constexpr double kAutoplayLimitSeconds = 15.0 * 60.0;
// The game's log, in the data folder.
constexpr const char* kLogFile = "stickduel.log";

// The lambda is instantiated for each type the variant can hold and picks the matching setter at
// compile time, so the type chosen while parsing is the type stored: 0.5 goes through setFloat, 1
// through setInt.
void storeSetting(engine::SettingsStore& store, const AppOptions::Setting& setting) {
    std::visit(
        [&](const auto& value) {
            using V = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<V, int>) store.setInt(setting.key, value);
            else if constexpr (std::is_same_v<V, float>) store.setFloat(setting.key, value);
            else store.setString(setting.key, value);
        },
        setting.value);
}

// A file the run writes at its end, checked before it starts so a long run
// does not end in a file that cannot be written.
bool folderExistsFor(const std::string& file) {
    // A bare name such as "shot.png" has an empty parent path, meaning the working directory, and
    // passes. "out/shot.png" needs "out" to be a folder. The error code overload makes a failed
    // lookup count as false instead of throwing.
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    std::error_code ec;
    return folder.empty() || std::filesystem::is_directory(folder, ec);
}

// The whole record into a pipe (a parent --jobs run reads it).
void writeRecord(int fd, const std::string& record) {
    size_t done = 0;
    // A pipe may take part of the data, so each pass continues at the first unsent byte. An
    // interrupted call is repeated; other errors end the loop quietly, and the reader gets what
    // was sent so far.
    while (done < record.size()) {
        const ssize_t n = write(fd, record.data() + done, record.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += size_t(n);
    }
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

// Defined here because the header just forward-declares the types held by unique_ptr, and deleting
// them needs the full types.
App::~App() = default;

int App::run() {
    if (options_.help) {
        std::fputs(AppOptions::usage(), stdout);
        return 0;
    }
    // The log goes to its file; the terminal shows errors, or everything with --verbose.
    engine::Log::setEcho(options_.verbose ? engine::Log::Echo::All : engine::Log::Echo::Errors);
    // Leaves before the event stream and content are opened: each child process calls run again
    // with jobs cleared and opens its own.
    if (options_.jobs) return AutoplayJobs::run(options_);
    if (options_.events && !engine::EventStream::open(*options_.events)) {
        std::fprintf(stderr, "stickduel: cannot write events to '%s'\n", options_.events->c_str());
        return 2;
    }
    // From here on log lines also become events, with errors told apart by the event name. finish
    // clears this sink before it closes the stream.
    engine::Log::setSink([](engine::Log::Level level, std::string_view text) {
        engine::EventStream::emit(level == engine::Log::Level::Error ? "error" : "log",
                                  engine::FieldValue::record({{"text", text}}));
    });
    content_ = std::make_unique<engine::Content>(options_.contentDir.value_or(SD_DEFAULT_CONTENT_DIR));
    std::string error;
    if (!content_->loadProject(error)) {
        std::fprintf(stderr, "stickduel: %s\n", error.c_str());
        return 2;
    }
    content_->makeCurrent();
    if (options_.checkContent) return checkContent();
    if (options_.arenaSheet) return writeArenaSheet();
    for (const auto* file : {&options_.dumpState, &options_.screenshot}) {
        if (*file && !folderExistsFor(**file)) {
            std::fprintf(stderr, "stickduel: cannot write '%s': its folder does not exist\n", (*file)->c_str());
            return 2;
        }
    }
    if (!setUp(error)) {
        std::fprintf(stderr, "stickduel: %s\n", error.c_str());
        // setUp may have stopped at any step; finish releases whatever exists and still writes the
        // state dump if both runtime and systems were built.
        finish();
        return 2;
    }
    int status = systems_->hasWindow() ? runWindow() : runHeadless();
    // screenshotFrame can be dereferenced here because the parser refuses --screenshot without
    // --at.
    if (options_.screenshot && !screenshotTaken_) {
        std::fprintf(stderr, "stickduel: the run ended at frame %lld, before --at %ld: no screenshot was written\n",
                     static_cast<long long>(engine::Time::frameCount()), *options_.screenshotFrame);
        status = 2;
    }
    // Runs whatever the loop returned, so reports and the dump come out after a failed run too. A
    // dump that cannot be written turns a successful status into 2.
    if (!finish()) status = 2;
    return status;
}

// Works on throwaway runtime, input and audio objects, so setUp is not needed. ArenaCheck runs
// only once checkAll has passed, as it needs the arena scene to build. Problems arrive in two
// ways, as lines in errors or as a false result whose details went to the log, and either one
// gives status 2.
int App::checkContent() {
    engine::Runtime scratch;
    std::vector<std::string> errors;
    if (content_->checkAll(scratch, errors)) ArenaCheck::run(*content_, errors);
    // These report their own problems in the log.
    const std::string dir = content_->folder().generic_string();
    engine::InputSystem input;
    engine::AudioSystem audio;
    engine::AnimationLibrary::instance().setContentDir(dir);
    std::string stringsProblem;
    if (!engine::StringTable::current().load(dir, stringsProblem)) errors.push_back(stringsProblem);
    // Every check runs, so one pass names every problem.
    const bool bindingsOk = input.loadBindings(dir);
    const bool soundsOk = audio.loadSounds(dir);
    const bool animationsOk = engine::AnimationLibrary::instance().checkAll();
    const bool dataOk = bindingsOk && soundsOk && animationsOk;
    for (const auto& e : errors) std::fprintf(stderr, "stickduel: %s\n", e.c_str());
    if (!errors.empty() || !dataOk) return 2;
    std::printf("content ok: %s\n", content_->folder().generic_string().c_str());
    return 0;
}

int App::writeArenaSheet() {
    std::string error;
    if (!ArenaSheet::write(*content_, *options_.arenaSheet, error)) {
        std::fprintf(stderr, "stickduel: %s\n", error.c_str());
        return 2;
    }
    std::printf("arena sheet: %s\n", options_.arenaSheet->c_str());
    return 0;
}

// On failure, error holds one line and the members built so far stay for finish to release. The
// order matters: the log file comes first so that later steps can write to it, the systems need
// the runtime, settings are stored before the first scene loads, and the bot is installed last,
// into a loaded scene.
bool App::setUp(std::string& error) {
    engine::DataDir dir = engine::resolveDataDir(options_.dataDir ? std::optional<std::filesystem::path>(*options_.dataDir)
                                                                  : std::nullopt);
    // An unusable folder is fatal only if it was asked for with --data-dir. Otherwise the run goes
    // on without a log file, and the systems receive the failed result.
    if (options_.dataDir && !dir.ok()) {
        error = "cannot use data folder '" + *options_.dataDir + "': " + dir.error;
        return false;
    }
    if (dir.ok() && !engine::Log::setFile(dir.folder / kLogFile))
        engine::Log::error("cannot write the log file in '" + dir.folder.string() + "'");
    // Without --seed the same fixed seed is used each time. AutoplayJobs counts its seeds up from
    // the same default, so the two constants must stay equal.
    engine::Random::seed(options_.seed.value_or(0x5EED));
    runtime_ = std::make_unique<engine::Runtime>();
    runtime_->setFixedDeltaTime(engine::ProjectSettings::current().fixedStep);
    runtime_->setSceneSource(content_.get());
    // Registered before the first load below, so that the start scene can be reported as well.
    runtime_->addSceneLoadedListener(
        [](const std::string& name) { engine::EventStream::emit("scene", engine::FieldValue::record({{"name", name}})); });
    engine::EngineSystemsOptions systems;
    systems.contentDir = content_->folder().generic_string();
    systems.window = !options_.headless;
    // A headless run is asked to draw only when a screenshot is wanted.
    systems.drawHeadless = options_.screenshot.has_value();
    systems.headlessWidth = options_.width;
    systems.headlessHeight = options_.height;
    systems.inputFile = options_.inputFile;
    systems.dataDir = dir;
    systems_ = engine::EngineSystems::create(*runtime_, systems, error);
    if (!systems_) return false;
    if (!applySettings(error)) return false;
    publisher_ = std::make_unique<PublisherServices>(systems.contentDir);

    // Autoplay starts at the duel's menu: the consent screens before it are
    // a person's to answer.
    std::string first = options_.scene.value_or(options_.autoplay ? std::string(DuelScenes::Menu) : content_->sceneAt(0));
    if (first.empty()) {
        error = "the build list is empty and no --scene was given";
        return false;
    }
    if (!runtime_->loadSceneNow(first)) {
        error = "cannot start with scene '" + first + "'";
        return false;
    }
    // The start scene decides which bot plays, so at most one of campaign_ and autoplay_ is set.
    // The round count goes to the duel bot alone, with 0 standing for no --rounds.
    if (options_.autoplay && isCampaignScene(first)) campaign_ = CampaignAutoplay::install(*runtime_);
    else if (options_.autoplay) autoplay_ = Autoplay::install(*runtime_, options_.rounds.value_or(0));
    return true;
}

// The start scene and the levels (build indices 1 to 16) are the campaign's.
bool App::isCampaignScene(const std::string& name) const {
    const int index = content_->buildIndexOf(name);
    return name == CampaignScenes::StartScene ||
           (index >= CampaignScenes::FirstLevel && index <= CampaignScenes::LastLevel);
}

// Settings are stored in command line order, so when a key is given twice the later value is
// written last.
bool App::applySettings(std::string& error) {
    for (const auto& setting : options_.settings) {
        if (setting.key.empty()) {
            error = "--set needs a key";
            return false;
        }
        storeSetting(systems_->settings(), setting);
    }
    // A language given on the command line counts from the first frame.
    engine::StringTable::current().followSettings(systems_->settings());
    return true;
}

// Used by headless runs. An explicit --frames or --seconds wins over the autoplay limit, which
// wins over the default. For example, --autoplay --rounds 2 --dt 0.25 gives 900 * 2 / 0.25 = 7200
// frames.
long App::frameLimit() const {
    if (auto last = options_.lastFrame()) return *last;
    if (options_.autoplay)
        return long(std::ceil(kAutoplayLimitSeconds * std::max(1, options_.rounds.value_or(1)) / options_.dt));
    return kDefaultHeadlessFrames;
}

// Without a bot both pointers are null and this stays false, leaving the end of the run to the
// other conditions.
bool App::autoplayDone() const {
    return (autoplay_ && autoplay_->finished()) || (campaign_ && campaign_->finished());
}

// Each tick advances by the fixed dt with no clock and no sleeping, so game time does not depend
// on the machine's speed. Frames count from 1: --at 1 saves the picture after the first tick.
int App::runHeadless() {
    const long frames = frameLimit();
    for (long f = 1; f <= frames && !autoplayDone(); ++f) {
        runtime_->tick(options_.dt);
        if (options_.screenshotFrame && *options_.screenshotFrame == f) {
            if (!systems_->saveScreenshot(*options_.screenshot)) return 2;
            screenshotTaken_ = true;
        }
    }
    return 0;
}

int App::runWindow() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frame = 0;
    while (!systems_->quitRequested() && !autoplayDone()) {
        auto now = Clock::now();
        // Time is measured from frame start to frame start, so the sleep at the end of the
        // previous frame is included. --dt plays no part here.
        runtime_->tick(std::chrono::duration<double>(now - last).count());
        last = now;
        ++frame;
        if (options_.screenshotFrame && *options_.screenshotFrame == frame)
            screenshotTaken_ = systems_->saveScreenshot(*options_.screenshot);
        if (options_.frames && frame >= *options_.frames) break;
        // Vsync usually paces us; this keeps a window without it near the target rate.
        const auto budget = std::chrono::duration<double>(1.0 / std::max(1, engine::Time::targetFrameRate()));
        const auto spent = Clock::now() - now;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    return 0;
}

// Teardown follows dependencies. The bots report and go first, the state is dumped while the
// scene's objects still exist, and the log sink and event stream close last so that messages
// logged during teardown still reach them.
bool App::finish() {
    bool written = true;
    if (autoplay_) {
        // A child of a --jobs run sends its results through the pipe for the parent to merge;
        // printing them would mix with the output of the other runs.
        if (options_.reportFd >= 0) writeRecord(options_.reportFd, autoplay_->results().record());
        else std::fputs(autoplay_->report().c_str(), stdout);
        autoplay_.reset();
    }
    if (campaign_) {
        std::fputs(campaign_->report().c_str(), stdout);
        campaign_.reset();
    }
    if (options_.dumpState && runtime_ && systems_) {
        std::ofstream out(*options_.dumpState);
        nlohmann::json state = engine::dumpState(*runtime_);
        state["masterVolume"] = systems_->audio().masterVolume();
        if (out) out << state.dump(1) << '\n';
        // A stream that failed to open is already false here, so one test covers that case too.
        if (!out) {
            std::fprintf(stderr, "stickduel: cannot write state to '%s'\n", options_.dumpState->c_str());
            written = false;
        }
    }
    // The objects are destroyed while the systems still exist, and the systems go before the
    // runtime they were created on. content_ is left alone because the runtime holds a plain
    // pointer to it as its scene source.
    if (runtime_) runtime_->destroyAll();
    publisher_.reset();
    systems_.reset();
    runtime_.reset();
    engine::Log::setSink({});
    engine::Log::setFile({});
    engine::EventStream::close();
    return written;
}
