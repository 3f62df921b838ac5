/*
 * Checks how the data folder is chosen and created, and which settings store is opened from the
 * result. An override comes first, then XDG_DATA_HOME, then HOME; the folder is made if needed,
 * and a failure gives a DataDir that is not ok together with a logged error. The environment is a
 * map in the fixture, so the variables of the machine running the tests play no part.
 * openSettingsStore then takes the DataDir and falls back to memory when there is no folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/DataDir.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "PlatformTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::DataDir;
using engine::resolveDataDir;

class DataDirTest : public ::testing::Test {
protected:
    engine::EnvLookup env() const {
        // The lookup reads vars_ when it is called, so it must not outlive the fixture. An unset
        // variable gives nullopt and an empty one gives "", which lets the tests tell the two
        // apart.
        return [this](const char* name) -> std::optional<std::string> {
            auto it = vars_.find(name);
            if (it == vars_.end()) return std::nullopt;
            return it->second;
        };
    }

    sdtest::TempDir dir_;
    sdtest::LogCapture log_;
    std::map<std::string, std::string> vars_;
};

TEST_F(DataDirTest, OverrideWinsAndIsCreated) {
    vars_["XDG_DATA_HOME"] = (dir_ / "xdg").string();
    vars_["HOME"] = (dir_ / "home").string();
    // Neither "given" nor "deep" exists yet, so the missing parent has to be created too.
    DataDir d = resolveDataDir(dir_ / "given" / "deep", env());
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.folder, dir_ / "given" / "deep");
    EXPECT_EQ(d.settingsFile, dir_ / "given" / "deep" / "settings.db");
    EXPECT_TRUE(fs::is_directory(d.folder));
    // A candidate that was not chosen must not leave a folder behind.
    EXPECT_FALSE(fs::exists(dir_ / "xdg"));
    EXPECT_TRUE(log_.errors().empty());
}

TEST_F(DataDirTest, ExistingOverrideIsFine) {
    DataDir d = resolveDataDir(dir_.path(), env());
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.settingsFile, dir_ / "settings.db");
}

TEST_F(DataDirTest, RelativeOverrideBecomesAbsolute) {
    DataDir d = resolveDataDir(fs::path("relative-data-dir-test"), env());
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_TRUE(d.folder.is_absolute());
    EXPECT_EQ(d.folder, fs::current_path() / "relative-data-dir-test");
    // This folder lies in the working directory, outside dir_, so the test removes it itself.
    // fs::remove takes only an empty folder, which works because resolving creates no settings
    // file.
    fs::remove(d.folder);
}

TEST_F(DataDirTest, XdgDataHomeNext) {
    vars_["XDG_DATA_HOME"] = (dir_ / "xdg").string();
    vars_["HOME"] = (dir_ / "home").string();
    DataDir d = resolveDataDir(std::nullopt, env());
    ASSERT_TRUE(d.ok()) << d.error;
    // The game's own folder name is added below XDG_DATA_HOME, while an override is used just as
    // given.
    EXPECT_EQ(d.folder, dir_ / "xdg" / "stickduel");
    EXPECT_EQ(d.settingsFile, dir_ / "xdg" / "stickduel" / "settings.db");
    EXPECT_TRUE(fs::is_directory(d.folder));
}

TEST_F(DataDirTest, HomeWhenXdgIsUnsetEmptyOrRelative) {
    vars_["HOME"] = (dir_ / "home").string();
    // An empty or relative XDG_DATA_HOME counts as unset, so all three cases end in the same
    // folder under HOME.
    for (std::optional<std::string> xdg : {std::optional<std::string>(), std::optional<std::string>(""),
                                          std::optional<std::string>("relative/xdg")}) {
        if (xdg) {
            vars_["XDG_DATA_HOME"] = *xdg;
        } else {
            vars_.erase("XDG_DATA_HOME");
        }
        DataDir d = resolveDataDir(std::nullopt, env());
        ASSERT_TRUE(d.ok()) << d.error;
        EXPECT_EQ(d.folder, dir_ / "home" / ".local" / "share" / "stickduel");
        EXPECT_TRUE(fs::is_directory(d.folder));
    }
}

TEST_F(DataDirTest, NoEnvironmentIsAnError) {
    DataDir d = resolveDataDir(std::nullopt, env());
    EXPECT_FALSE(d.ok());
    EXPECT_TRUE(d.folder.empty());
    EXPECT_TRUE(d.settingsFile.empty());
    // The message has to name the option that gets the user out of this.
    EXPECT_EQ(log_.errorsWith({"--data-dir"}), 1) << log_.allErrors();
    // An empty HOME is no better than a missing one.
    vars_["HOME"] = "";
    EXPECT_FALSE(resolveDataDir(std::nullopt, env()).ok());
}

TEST_F(DataDirTest, EmptyOverrideIsAnError) {
    // This path is present but empty, unlike the nullopt that stands for no override.
    DataDir d = resolveDataDir(fs::path(), env());
    EXPECT_FALSE(d.ok());
    EXPECT_EQ(log_.errors().size(), 1u);
}

TEST_F(DataDirTest, AFileInTheWayIsAnError) {
    { std::ofstream(dir_ / "file") << "x"; }
    DataDir d = resolveDataDir(dir_ / "file", env());
    EXPECT_FALSE(d.ok());
    EXPECT_EQ(log_.errorsWith({"data folder:", (dir_ / "file").string()}), 1) << log_.allErrors();
    // Here the file stands where a parent folder is needed. The log still holds the first failure,
    // so a total of 2 means one line for each.
    DataDir below = resolveDataDir(dir_ / "file" / "below", env());
    EXPECT_FALSE(below.ok());
    EXPECT_EQ(log_.errors().size(), 2u) << log_.allErrors();
}

TEST_F(DataDirTest, OpensTheSettingsInTheFolder) {
    DataDir d = resolveDataDir(dir_ / "data", env());
    ASSERT_TRUE(d.ok());
    {
        // The inner scope destroys this store before the file is opened again, so the later read
        // has to come from disk.
        auto store = engine::openSettingsStore(d);
        ASSERT_NE(dynamic_cast<engine::SqliteSettingsStore*>(store.get()), nullptr);
        store->setInt("Music", 0);
    }
    EXPECT_TRUE(fs::exists(dir_ / "data" / "settings.db"));
    // The default of 1 differs from the stored 0, so a lost value would show.
    EXPECT_EQ(engine::openSettingsStore(d)->getInt("Music", 1), 0);
}

TEST_F(DataDirTest, NoFolderMeansSettingsInMemory) {
    DataDir d = resolveDataDir(std::nullopt, env());
    ASSERT_FALSE(d.ok());
    // Resolving has already logged its own error; clearing it leaves only the one from
    // openSettingsStore to count.
    log_.clear();
    auto store = engine::openSettingsStore(d);
    ASSERT_NE(dynamic_cast<engine::MemorySettingsStore*>(store.get()), nullptr);
    EXPECT_EQ(log_.errors().size(), 1u);
    store->setInt("Music", 0);
    EXPECT_EQ(store->getInt("Music", 1), 0);
}

}  // namespace
