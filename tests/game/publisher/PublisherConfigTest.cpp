/*
 * Loads the publisher settings from the shipped file, from a series of malformed ones and from a
 * path with no file. Each failure must leave one error line and the default values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "game/publisher/PublisherConfig.h"
#include "tests/game/publisher/PublisherTestSupport.h"

using publisher::PublisherConfig;

TEST(PublisherConfigFile, ShippedFileReadsCleanly) {
    pubtest::LogCapture log;
    // SD_SOURCE_DIR is set by the build, so the real file of the source tree is read.
    const PublisherConfig c = PublisherConfig::load(std::filesystem::path(SD_SOURCE_DIR) / "content/publisher.json");
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    EXPECT_EQ(c.regionTimeoutSeconds, 5.0);
    EXPECT_FALSE(c.serviceMailDomain.empty());
    EXPECT_EQ(c.desktopAnswers.size(), 4u);
}

TEST(PublisherConfigFile, BadFilesGiveOneErrorLineAndTheDefaults) {
    // The process id keeps test runs in parallel from overwriting each other's file.
    const auto file = std::filesystem::temp_directory_path() / ("sd-publisher-" + std::to_string(::getpid()) + ".json");
    for (const char* text : {"", "[1]", R"({"regionHost": 5})", R"({"regionTimeoutSeconds": -1})",
                             R"({"regionTimeoutSeconds": 1e9})", R"({"desktopAnswers": ["SetPolicy"]})",
                             R"({"desktopAnswers": {"SetPolicy": -1}})", R"({"serviceMailDomain": "a", )"}) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // load() opens the file.
        std::ofstream(file) << text;
        pubtest::LogCapture log;
        const PublisherConfig c = PublisherConfig::load(file);
        EXPECT_EQ(log.errors().size(), 1u) << text;
        // One bad part discards the rest: the last text names a mail domain before it breaks off,
        // yet the domain stays empty.
        EXPECT_TRUE(c.serviceMailDomain.empty() && c.desktopAnswers.empty() && c.regionTimeoutSeconds == 5.0) << text;
    }
    std::filesystem::remove(file);
    pubtest::LogCapture log;
    PublisherConfig::load(file);
    EXPECT_EQ(log.errors().size(), 1u) << "a missing file";
}
