/*
 * Runs the include rules over the real source tree, then over small trees written to a temporary
 * folder. SmallTree builds one that keeps the rules; each broken case adds or replaces a single
 * file in a fresh copy and expects exactly one report line. The last test points the check at a
 * folder with neither layer.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "tests/layering/IncludeRules.h"

namespace fs = std::filesystem;

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Layering, SourceTreeKeepsTheIncludeRules) {
    const std::vector<std::string> broken = IncludeRules::check(SD_SOURCE_DIR);
    EXPECT_TRUE(broken.empty()) << joined(broken);
}

// A small engine and game in a temporary folder that keep every rule: the
// engine may use SDL, a subsystem includes itself, the engine and the
// siblings its DEPS list.
class SmallTree {
public:
    SmallTree() {
        // mkdtemp overwrites the six X's in place, so it needs a writable string. On failure root_
        // stays empty and write() does nothing.
        std::string pattern = (fs::temp_directory_path() / "sd-layering-XXXXXX").string();
        if (char* made = ::mkdtemp(pattern.data())) root_ = made;
        EXPECT_FALSE(root_.empty()) << "could not create a temporary folder";
        write("engine/core/Window.h", "#pragma once\n#include <SDL.h>\n#include \"engine/core/Log.h\"\n");
        write("game/common/CMakeLists.txt", "sd_module(common DEPS core)\n");
        write("game/common/Names.h", "#pragma once\n#include \"engine/core/Window.h\"\n");
        write("game/bots/CMakeLists.txt", "sd_module(bots DEPS common physics core)\n");
        write("game/bots/Brain.h", "#pragma once\n#include \"game/common/Names.h\"\n");
        write("game/bots/Brain.cpp", "#include \"game/bots/Brain.h\"\n");
        // The call breaks over two lines: Wall.cpp's include of common passes only if the DEPS
        // parser reads across the newline.
        write("game/hazards/CMakeLists.txt", "sd_module(hazards DEPS common\n  physics core LIBS box2d::box2d)\n");
        write("game/hazards/Wall.cpp", "#include <vector>\n#include \"game/common/Names.h\"\n");
    }
    ~SmallTree() {
        // The error_code overload reports a failed removal through ec, where the other one would
        // throw out of the destructor.
        std::error_code ec;
        if (!root_.empty()) fs::remove_all(root_, ec);
    }
    // A copy would delete the same folder when it goes, while the first object still uses it.
    SmallTree(const SmallTree&) = delete;
    SmallTree& operator=(const SmallTree&) = delete;

    void write(const std::string& path, const std::string& text) {
        if (root_.empty()) return;
        fs::create_directories((root_ / path).parent_path());
        // Opening truncates, so a case can replace a file the constructor wrote. The temporary
        // stream closes at the end of the statement, so the text is written out before check()
        // reads it.
        std::ofstream(root_ / path) << text;
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

TEST(Layering, ASmallTreeKeepsTheRules) {
    SmallTree tree;
    const std::vector<std::string> broken = IncludeRules::check(tree.root());
    EXPECT_TRUE(broken.empty()) << joined(broken);
}

TEST(Layering, EachBrokenRuleNamesTheFileAndTheInclude) {
    struct Case {
        const char* path;
        const char* text;
        const char* where;
        const char* include;
    };
    const Case cases[] = {
        {"engine/core/Log.cpp", "#include \"game/common/Names.h\"\n", "engine/core/Log.cpp:1:", "game/common/Names.h"},
        {"game/bots/Draw.cpp", "#include <SDL.h>\n", "game/bots/Draw.cpp:1:", "SDL.h"},
        {"game/bots/Text.cpp", "#include \"SDL_ttf.h\"\n", "game/bots/Text.cpp:1:", "SDL_ttf.h"},
        {"game/common/Body.h", "#pragma once\n\n#include <box2d/box2d.h>\n", "game/common/Body.h:3:", "box2d/box2d.h"},
        {"game/Loose.h", "  #  include <curl/curl.h>\n", "game/Loose.h:1:", "curl/curl.h"},
        {"game/hazards/Push.h", "#include \"game/bots/Brain.h\"\n", "game/hazards/Push.h:1:", "game/bots/Brain.h"},
        {"game/common/Lookup.h", "#include \"game/bots/Brain.h\"\n", "game/common/Lookup.h:1:", "game/bots/Brain.h"},
        {"game/extra/Thing.h", "#include \"game/common/Names.h\"\n", "game/extra/Thing.h:1:", "game/common/Names.h"},
        {"game/hazards/CMakeLists.txt", "sd_module(hazards DEPS bots common core)\n", "game/hazards/CMakeLists.txt",
         "bots"},
    };
    for (const Case& c : cases) {
        SmallTree tree;
        tree.write(c.path, c.text);
        const std::vector<std::string> broken = IncludeRules::check(tree.root());
        // Stops the test on a wrong count, since the checks below read broken[0].
        ASSERT_EQ(broken.size(), 1u) << c.path << "\n" << joined(broken);
        EXPECT_NE(broken[0].find(c.where), std::string::npos) << broken[0];
        EXPECT_NE(broken[0].find(c.include), std::string::npos) << broken[0];
    }
}

TEST(Layering, ATreeWithoutTheLayersIsReported) {
    const std::vector<std::string> broken = IncludeRules::check(fs::temp_directory_path() / "sd-layering-none");
    // One line for each missing layer, and nothing more because check() returns before its passes.
    EXPECT_EQ(broken.size(), 2u) << joined(broken);
}

}  // namespace
