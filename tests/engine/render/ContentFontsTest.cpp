// The fonts a content folder lists in fonts/fonts.json: the shipped faces,
// and what a missing list, a bad list or a missing or broken face does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/render/RenderSystem.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A content folder of its own, with a fonts folder and nothing else.
class ContentFonts : public ::testing::Test {
protected:
    // The member initialisers below run before this body, so dir is already set; the call also
    // creates dir itself.
    ContentFonts() { fs::create_directories(dir / "fonts"); }
    ~ContentFonts() override { fs::remove_all(dir); }
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before a later loadFonts reads it. An existing file is replaced.
    void write(const std::string& rel, const std::string& bytes) {
        std::ofstream(dir / rel, std::ios::binary) << bytes;
    }
    // A negative index means that no loaded face has the glyph.
    bool drawsLatin() { return render->glyphs().glyphIndex('A', 20) >= 0; }

    // The process id keeps test runs side by side out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("sd-fonts-" + std::to_string(::getpid()));
    std::unique_ptr<RenderSystem> render = RenderSystem::createHeadless(64, 32);
};

TEST_F(ContentFonts, TheShippedFacesOpenInTheirListedOrder) {
    test::ErrorLog log;
    EXPECT_TRUE(render->loadFonts(SD_SOURCE_DIR "/content"));
    // The message is built only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    const int32_t latin = render->glyphs().glyphIndex('A', 20);
    const int32_t chinese = render->glyphs().glyphIndex(U'金', 20);
    ASSERT_GE(latin, 0);
    ASSERT_GE(chinese, 0);
    // A glyph's font is the position of its face in the list, from 0.
    EXPECT_EQ(render->glyphs().glyph(latin).font, 0);
    EXPECT_EQ(render->glyphs().glyph(chinese).font, 1) << "the second face has what the first lacks";
}

TEST_F(ContentFonts, AMissingOrBrokenFaceIsOneErrorLineAndItsTextIsNotDrawn) {
    // Good faces are loaded first, so that the checks below can tell whether a failed load drops
    // them.
    ASSERT_TRUE(render->loadFonts(SD_SOURCE_DIR "/content"));
    ASSERT_TRUE(drawsLatin());
    write("fonts/fonts.json", R"({"faces": [{"file": "Missing.ttf"}, {"file": "Broken.ttf"}]})");
    write("fonts/Broken.ttf", "not a font at all");
    test::ErrorLog log;
    EXPECT_FALSE(render->loadFonts(dir.string()));
    // Fatal on a mismatch, because the next lines index both entries. The errors come in list
    // order.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_TRUE(log.lines[0].starts_with("font '" + (dir / "fonts/Missing.ttf").string() + "'")) << log.lines[0];
    EXPECT_TRUE(log.lines[1].starts_with("font '" + (dir / "fonts/Broken.ttf").string() + "'")) << log.lines[1];
    EXPECT_FALSE(render->glyphs().hasFont());
    EXPECT_FALSE(drawsLatin()) << "glyphs of the faces before are gone";
    // A frame must still draw with no face loaded.
    render->render();
}

TEST_F(ContentFonts, AMissingOrBadListIsOneErrorLine) {
    struct Case {
        const char* list;  // nullptr: no fonts.json
        const char* error;
    };
    // In order: no file, JSON cut short, faces that are not an array, a face without a file, and
    // two names that would lead out of the fonts folder.
    const Case cases[] = {
        {nullptr, "fonts.json: cannot be read; text is not drawn"},
        {"{\"faces\": ", "fonts.json: expected {\"faces\""},
        {R"({"faces": {"file": "a.ttf"}})", "fonts.json: expected {\"faces\""},
        {R"({"faces": [{"name": "a.ttf"}]})", "every face needs \"file\""},
        {R"({"faces": [{"file": "../fonts/a.ttf"}]})", "every face needs \"file\", a plain file name"},
        {R"({"faces": [{"file": ".."}]})", "every face needs \"file\", a plain file name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list ? c.list : "no list");
        // Clears the list of the case before; removing a file that is not there is no error.
        fs::remove(dir / "fonts/fonts.json");
        if (c.list) write("fonts/fonts.json", c.list);
        // A fresh log for each case, so the count of one covers this load alone.
        test::ErrorLog log;
        EXPECT_FALSE(render->loadFonts(dir.string()));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_TRUE(log.contains(c.error)) << log.lines[0];
        EXPECT_FALSE(render->glyphs().hasFont());
    }
}

}  // namespace
