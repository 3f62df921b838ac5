// Files through SDL's file access, whole or as streams: exact bytes
// however long, and a clear failure for what cannot be read.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "PlatformTestSupport.h"
#include "engine/platform/FileReader.h"

namespace {

using engine::FileReader;

class FileReading : public ::testing::Test {
protected:
    std::string write(const std::string& name, const std::string& bytes) {
        const std::string path = (dir_ / name).string();
        // Binary mode keeps the bytes as they are. The temporary stream closes at the end of this
        // statement, so the file is complete before its path is returned, and a file of the same
        // name is replaced.
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path;
    }
    sdtest::TempDir dir_;
};

TEST_F(FileReading, ReadsEveryByteOfShortEmptyAndLongFiles) {
    std::string longBytes;
    // As 7 and 256 share no factor, each run of 256 bytes holds every byte value once.
    for (int i = 0; i < 200000; ++i) longBytes += char(i * 7 % 256);  // past one read chunk, with NULs
    for (const std::string& bytes : {std::string("{\"名\": 1}\n"), std::string(), longBytes}) {
        const std::string path = write("f.bin", bytes);
        // The old text must be replaced in full, even by an empty file.
        std::string text = "old";
        std::string error;
        EXPECT_TRUE(FileReader::readText(path, text, error)) << error;
        EXPECT_EQ(text, bytes);
        std::vector<std::uint8_t> raw;
        EXPECT_TRUE(FileReader::readBytes(path, raw, error)) << error;
        EXPECT_EQ(std::string(raw.begin(), raw.end()), bytes);
        EXPECT_TRUE(FileReader::exists(path));
        SDL_RWops* stream = FileReader::openStream(path, error);
        ASSERT_NE(stream, nullptr) << error;
        std::string streamed(bytes.size(), '\0');
        // With an item size of 1 the result is a count of bytes, so the empty file correctly gives
        // 0.
        EXPECT_EQ(SDL_RWread(stream, streamed.data(), 1, streamed.size()), bytes.size());
        EXPECT_EQ(streamed, bytes);
        // The stream belongs to the caller, who has to close it.
        SDL_RWclose(stream);
    }
}

TEST_F(FileReading, AMissingFileOrAFolderIsAFailureWithAReason) {
    // A folder is the harder case, since some systems let it be opened and fail only when it is
    // read. Opening a stream on it has to fail as well.
    for (const std::string& path : {(dir_ / "missing.json").string(), dir_.path().string()}) {
        std::string text = "old";
        std::string error;
        EXPECT_FALSE(FileReader::readText(path, text, error)) << path;
        // A failed read leaves the text empty, so old contents cannot pass for the file's.
        EXPECT_TRUE(text.empty()) << path;
        EXPECT_FALSE(error.empty()) << path;
        std::string streamError;
        EXPECT_EQ(FileReader::openStream(path, streamError), nullptr) << path;
        EXPECT_FALSE(streamError.empty()) << path;
    }
    EXPECT_FALSE(FileReader::exists((dir_ / "missing.json").string()));
    // A folder exists although it cannot be read, so exists() does not promise that a read will
    // work.
    EXPECT_TRUE(FileReader::exists(dir_.path().string()));
}

}  // namespace
