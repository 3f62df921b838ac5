/*
 * Saves rendered frames as PNG files, reads them back with a separate reader and checks colours at
 * known places. It also covers the failures: a path that cannot be written and a frame size out of
 * range must log an error and carry on. Files go to a folder of the test's own, removed with the
 * fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/PngImage.h"

using namespace engine;
using test::kBackground;
using test::kBlue;
using test::kRed;
using test::sameColor;

namespace {

class Screenshot : public test::HeadlessScene {
protected:
    Screenshot() : HeadlessScene(320, 180) {}
    ~Screenshot() override { std::filesystem::remove_all(dir_); }
    // The process id keeps test processes running at the same time out of each other's folders.
    // The folder is not created here, and removing one that does not exist is no error.
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() / ("sd-shot-" + std::to_string(::getpid()));
};

}  // namespace

TEST_F(Screenshot, ShowsKnownShapesWhereTheyAre) {
    sprite("Ball", ShapeKind::Circle, {-4.0f, 2.0f}, {2.0f, 2.0f}, kRed);
    sprite("Floor", ShapeKind::Rectangle, {0.0f, -4.0f}, {16.0f, 1.0f}, kBlue);
    frame();
    std::filesystem::create_directories(dir_);
    const auto file = dir_ / "frame.png";
    ASSERT_TRUE(render->saveScreenshot(file.string()));
    const std::optional<sdtest::PngImage> img = sdtest::readPng(file);
    ASSERT_TRUE(img.has_value()) << "not a valid PNG";
    ASSERT_EQ(img->width, 320);
    ASSERT_EQ(img->height, 180);
    // 18 pixels a unit, origin at the centre, y down.
    auto pixelOf = [](Vec2 w) { return std::pair<int, int>{int(160 + w.x * 18), int(90 - w.y * 18)}; };
    // This gives pixel (160 - 72, 90 - 36) = (88, 54), the centre of the ball.
    const auto [bx, by] = pixelOf({-4.0f, 2.0f});
    EXPECT_TRUE(sameColor(img->at(bx, by), kRed));
    const auto [fx, fy] = pixelOf({5.0f, -4.0f});
    EXPECT_TRUE(sameColor(img->at(fx, fy), kBlue));
    const auto [ex, ey] = pixelOf({4.0f, 2.0f});
    EXPECT_TRUE(sameColor(img->at(ex, ey), kBackground));
    // The ball's rim is anti-aliased: pixels around it lie between ball and sky.
    int between = 0;
    // The ball's radius is 18 pixels, so 20 to each side takes in the whole rim and none of the
    // floor, which starts near row 153.
    for (int y = by - 20; y <= by + 20; ++y) {
        for (int x = bx - 20; x <= bx + 20; ++x) {
            const Color c = img->at(x, y);
            between += !sameColor(c, kRed) && !sameColor(c, kBackground) ? 1 : 0;
        }
    }
    // The rim is about 113 pixels long; a hard edge would give no mixed pixels at all.
    EXPECT_GE(between, 40);
}

TEST_F(Screenshot, AnUnwritablePathIsAnErrorNotACrash) {
    test::ErrorLog log;
    frame();
    // This test never creates dir_, so the file has no folder to go into.
    EXPECT_FALSE(render->saveScreenshot((dir_ / "missing-folder" / "frame.png").string()));
    EXPECT_TRUE(log.contains("screenshot"));
}

TEST(HeadlessFrame, AnAbsurdSizeIsClampedWithAnError) {
    test::ErrorLog log;
    auto render = RenderSystem::createHeadless(100000, 0);
    // Each side is limited on its own: 100000 comes down to the maximum and 0 goes up to 1.
    EXPECT_EQ(render->frame().width(), Framebuffer::kMaxSide);
    EXPECT_EQ(render->frame().height(), 1);
    EXPECT_TRUE(log.contains("out of range"));
}
