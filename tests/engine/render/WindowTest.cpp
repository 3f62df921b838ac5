#include <SDL2/SDL.h>
#include <gtest/gtest.h>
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

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderTestSupport.h"

extern char** environ;

using namespace engine;
using namespace std::chrono_literals;

namespace {

std::optional<std::string> findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::string candidate = dir + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

pid_t spawn(const std::string& program, std::vector<std::string> args, bool quiet) {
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
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The program's exit status, or -1 when it fails or runs past the deadline.
int runToEnd(const std::string& program, std::vector<std::string> args, std::chrono::seconds limit = 10s) {
    const pid_t pid = spawn(program, std::move(args), true);
    if (pid < 0) return -1;
    int status = 0;
    for (auto until = std::chrono::steady_clock::now() + limit; waitpid(pid, &status, WNOHANG) == 0;) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An X server of our own on a free display number, stopped when done.
class XServer {
public:
    ~XServer() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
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
            for (int waited = 0; waited < 100; ++waited) {
                if (std::filesystem::exists(socket)) {
                    display_ = ":" + std::to_string(n);
                    return {};
                }
                if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;  // display taken: try the next
                std::this_thread::sleep_for(50ms);
            }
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
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(Window, ReceivesKeysTypedIntoItUnderXvfb) {
    XServer x;
    if (const std::string why = x.start(); !why.empty()) GTEST_SKIP() << "no X server can run here: " << why;
    const auto xdotool = findProgram("xdotool");
    if (!xdotool) GTEST_SKIP() << "xdotool is not installed: no way to type into the window";
    ScopedEnv display("DISPLAY", x.display());
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    // Plain X11 drawing: the frame upload needs no OpenGL driver under Xvfb.
    ScopedEnv renderer("SDL_RENDER_DRIVER", "software");
    ScopedEnv framebuffer("SDL_FRAMEBUFFER_ACCELERATION", "0");

    WindowOptions options;
    options.title = "stickduel window test";
    options.width = 320;
    options.height = 240;
    options.vsync = false;
    auto render = RenderSystem::createWindow(options);
    ASSERT_NE(render, nullptr) << "the X server runs, so the window must open";
    EXPECT_EQ(Screen::width(), 320);
    std::vector<SDL_Keycode> keys;
    render->events().addListener([&](const SDL_Event& e) {
        if (e.type == SDL_KEYDOWN) keys.push_back(e.key.keysym.sym);
    });
    for (int i = 0; i < 5; ++i) {
        render->beginFrame();
        render->render();
    }
    // Focus the window the way a click would, then type into it.
    ASSERT_EQ(runToEnd(*xdotool, {"search", "--sync", "--name", options.title, "windowfocus", "--sync", "key",
                                  "--delay", "30", "a", "b", "Return"}),
              0);
    for (auto until = std::chrono::steady_clock::now() + 5s; keys.size() < 3 && std::chrono::steady_clock::now() < until;) {
        render->beginFrame();
        render->render();
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_EQ(keys, (std::vector<SDL_Keycode>{SDLK_a, SDLK_b, SDLK_RETURN}));
    EXPECT_GE(render->framesRendered(), 5u);
}

TEST(Window, WithoutADisplayItIsAnErrorNotACrash) {
    test::ErrorLog log;
    ScopedEnv display("DISPLAY", ":9999");
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    EXPECT_EQ(RenderSystem::createWindow(), nullptr);
    EXPECT_TRUE(log.contains("no window"));
}
