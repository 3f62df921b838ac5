/*
 * Opens a real SDL window on an X server started by the test, types into it with xdotool and
 * checks that the keys reach an event listener. runToEnd runs the tool under a deadline, and the
 * frame loop afterwards delivers the queued events. A second test points SDL at a display that
 * does not exist and expects a null result and a logged error.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/XServer.h"

using namespace engine;
using namespace sdtest;
using namespace std::chrono_literals;

namespace {

// The program's exit status, or -1 when it fails or runs past the deadline.
int runToEnd(const std::string& program, std::vector<std::string> args, std::chrono::seconds limit = 10s) {
    const pid_t pid = spawn(program, std::move(args), true);
    if (pid < 0) return -1;
    int status = 0;
    // waitpid with WNOHANG returns 0 while the child still runs, so the loop polls every 10 ms
    // until it ends or the limit passes.
    for (auto until = std::chrono::steady_clock::now() + limit; waitpid(pid, &status, WNOHANG) == 0;) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid, SIGKILL);
            // Collects the killed child, which would otherwise stay behind as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(Window, ReceivesKeysTypedIntoItUnderXvfb) {
    XServer x;
    if (const std::string why = x.start(); !why.empty()) GTEST_SKIP() << "no X server can run here: " << why;
    const auto xdotool = findProgram("xdotool");
    if (!xdotool) GTEST_SKIP() << "xdotool is not installed: no way to type into the window";
    // SDL reads these variables when it starts its video and renderer, so they must be set before
    // createWindow.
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
    // These five frames also satisfy the framesRendered check at the end, however soon the keys
    // arrive.
    for (int i = 0; i < 5; ++i) {
        render->beginFrame();
        render->render();
    }
    // Focus the window the way a click would, then type into it.
    ASSERT_EQ(runToEnd(*xdotool, {"search", "--sync", "--name", options.title, "windowfocus", "--sync", "key",
                                  "--delay", "30", "a", "b", "Return"}),
              0);
    // No frame runs while xdotool does, so its keys are still waiting here; the loop ends at the
    // third key or after 5 seconds.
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
