// The fonts come from the content folder: without its font files each
// missing face is one error line, and the game still runs and draws.
#include <string>
#include <vector>

#include "tests/app/StickduelRun.h"

using namespace app_test;

namespace {
using ContentFonts = StickduelTest;
}  // namespace

TEST_F(ContentFonts, MissingFontFilesAreOneErrorLineEachAndTheGameRunsOn) {
    const fs::path content = data / "content";
    // Works on a copy under the test's data folder, so removing fonts below leaves the source
    // tree's content untouched.
    fs::copy(SD_SOURCE_DIR "/content", content, fs::copy_options::recursive);
    const std::vector<std::string> faces = {"DejaVuSans.ttf", "wqy-microhei.ttc"};
    // fs::remove returns false for a file that is not there, so a renamed font stops the test here
    // instead of leaving nothing missing to report.
    for (const std::string& face : faces) ASSERT_TRUE(fs::remove(content / "fonts" / face)) << face;
    const fs::path events = data / "events.jsonl";
    const fs::path shot = data / "menu.png";
    Result r = run("--headless --scene Menu --frames 3 --screenshot '" + shot.string() + "' --at 2 --content '" +
                   content.string() + "' --events '" + events.string() + "' " + dataArg());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(fs::exists(shot));
    std::vector<std::string> fontErrors;
    for (const auto& e : readEvents(events)) {
        // Other error lines are not counted; "text" is read only once the type matches.
        if (e["type"] == "error" && e["text"].get<std::string>().starts_with("font '")) fontErrors.push_back(e["text"]);
    }
    // Must stop on a mismatch, since the loop indexes fontErrors by face. The order in faces must
    // also match the order of the error lines.
    ASSERT_EQ(fontErrors.size(), faces.size()) << r.out;
    for (size_t i = 0; i < faces.size(); ++i)
        EXPECT_NE(fontErrors[i].find((content / "fonts" / faces[i]).string()), std::string::npos) << fontErrors[i];
}
