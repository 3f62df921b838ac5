// A careless modder's content, command line and input timeline: each is a
// `stickduel:` or error line naming the problem, never a crash or a hang.
#include "tests/app/StickduelRun.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>

#include <sqlite3.h>

using namespace app_test;

namespace {

// Each test hands the stickduel binary something broken through `run` or `runAndDump`, then judges
// it by exit status, printed text and the files it leaves in `data`. Input that must be refused
// ends with status 2 and a line naming the bad file or value; a bad timeline, settings row or
// locked settings file must leave the run going. The content cases spoil a fresh copy of the
// shipped content, so the originals stay as they are. The settings cases need a first run to
// create `settings.db`, which `OtherProgram` then opens through SQLite beside the binary.
class BadInput : public StickduelTest {
protected:
    // A copy of the shipped content to spoil.
    fs::path copyContent() {
        // No overwrite option is given, so a file left from an earlier copy makes `fs::copy`
        // throw; a caller that copies twice must remove the folder first.
        const fs::path copy = data / "content";
        fs::copy(fs::path(SD_SOURCE_DIR) / "content", copy, fs::copy_options::recursive);
        return copy;
    }
    // A file that cannot be opened reads as an empty string, which `spoil` then reports as its
    // text not being found.
    static std::string readText(const fs::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // binary starts.
    static void writeText(const fs::path& file, const std::string& text) { std::ofstream(file) << text; }
    // Replaces the first `from` in the file with `to`.
    static void spoil(const fs::path& file, const std::string& from, const std::string& to) {
        std::string text = readText(file);
        const size_t at = text.find(from);
        // Guards against shipped content being reworded, which would leave a case testing
        // unspoiled files. A failed ASSERT returns from this helper only: the file stays unchanged
        // and the calling test goes on.
        ASSERT_NE(at, std::string::npos) << from << " in " << file;
        writeText(file, text.replace(at, from.size(), to));
    }
    // The file has to go first, since a folder cannot be created under a name that a regular file
    // holds.
    static void replaceByFolder(const fs::path& file) {
        fs::remove(file);
        fs::create_directories(file);
    }
};

struct ContentCase {
    const char* what;
    std::function<void(const fs::path&)> spoil;
    const char* line;  // in the check's output and, when the run loads it, the run's
    bool runFails;     // the run of the Sandbox scene stops with status 2 too
};

TEST_F(BadInput, SpoiledContentIsCaughtByTheCheckAndTheRun) {
    // Several edits keep the JSON well formed by moving the old value to a spare key: `"mass": N`
    // becomes `"mass": -1, "_comment": N`. The two large masses stop at different stages: 1e400
    // exceeds a double, so parsing fails, while 1e300 parses but exceeds a float's limit of about
    // 3.4e38 and reaches the field's own check.
    const std::vector<ContentCase> cases = {
        {"a number too large for a double",
         [](const fs::path& c) { spoil(c / "templates/fighter.json", "\"mass\": ", "\"mass\": 1e400, \"_comment\": "); },
         "fighter.json: not valid JSON (number overflow parsing '1e400')", true},
        {"a mass too large for a float",
         [](const fs::path& c) { spoil(c / "templates/fighter.json", "\"mass\": ", "\"mass\": 1e300, \"_comment\": "); },
         "Rigidbody2D.mass: expected a finite number", true},
        {"a negative mass",
         [](const fs::path& c) { spoil(c / "templates/fighter.json", "\"mass\": ", "\"mass\": -1, \"_comment\": "); },
         "Rigidbody2D.mass: -1 is out of range: expected above 0", true},
        {"a huge capsule",
         [](const fs::path& c) { spoil(c / "templates/fighter.json", "\"size\": [", "\"size\": [1e30, 1], \"_comment\": ["); },
         "CapsuleCollider2D.size: 1e+30 is out of range", true},
        {"a position far outside the world",
         [](const fs::path& c) { spoil(c / "scenes/Sandbox.json", "\"position\": [0, -0.5]", "\"position\": [0, -1e30]"); },
         "Sandbox.json: Ground: position: expected [x, y] from -10000 to 10000", true},
        {"absurd gravity",
         [](const fs::path& c) { spoil(c / "project.json", "\"gravity\": [0, -9.81]", "\"gravity\": [0, -1e300]"); },
         "project.json: gravity: expected [x, y], each from -1000 to 1000", true},
        {"a tiny fixed step",
         [](const fs::path& c) { spoil(c / "project.json", "\"fixedStep\": 0.02", "\"fixedStep\": 1e-7"); },
         "project.json: fixedStep: expected seconds from 0.001 to 0.1", true},
        {"a path grid too large to scan",
         [](const fs::path& c) {
             // The grid goes in as the first object, and the trailing comma joins it to those
             // already in the array, so that array must not be empty.
             spoil(c / "scenes/Sandbox.json", "\"objects\": [",
                   R"("objects": [{"name": "Grid", "components": [{"type": "PathGrid", "size": [1e5, 10]}]},)");
         },
         "Sandbox.json: Grid: PathGrid.size: 100000 is out of range: expected above 0 and at most 200", true},
        {"a layer key that is no number",
         [](const fs::path& c) { spoil(c / "project.json", "\"9\": \"Player\"", "\"nine\": \"Player\""); },
         "project.json: layers: bad entry \"nine\"", true},
        {"a scene nested 2000 deep",
         [](const fs::path& c) {
             // Every opening has its closing, so the text is valid JSON and only its depth, 2000
             // objects against a limit of 128 levels, is at fault.
             std::string s = R"({"objects": [)";
             for (int i = 0; i < 2000; ++i) s += R"({"name": "n", "children": [)";
             for (int i = 0; i < 2000; ++i) s += "]}";
             writeText(c / "scenes/Sandbox.json", s + "]}");
         },
         "Sandbox.json: nested deeper than 128 levels", true},
        {"a folder for a scene", [](const fs::path& c) { replaceByFolder(c / "scenes/Sandbox.json"); },
         "Sandbox.json: cannot be read (a folder, not a file)", true},
        {"a folder for project.json", [](const fs::path& c) { replaceByFolder(c / "project.json"); },
         "project.json: cannot be read (a folder, not a file)", true},
        {"a folder for the fighter's animator",
         [](const fs::path& c) { replaceByFolder(c / "anim/Fighter.json"); },
         "Fighter.json: cannot be read (a folder, not a file)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from unspoiled content; without this the copy would meet the previous
        // case's files.
        fs::remove_all(data / "content");
        const fs::path content = copyContent();
        c.spoil(content);
        const std::string contentArg = " --content '" + content.string() + "' " + dataArg();
        Result check = run("--check-content" + contentArg);
        EXPECT_EQ(check.status, 2) << check.out;
        EXPECT_NE(check.out.find(c.line), std::string::npos) << check.out.substr(0, 2000);
        EXPECT_EQ(check.out.find("content ok"), std::string::npos);
        Result play = run("--headless --scene Sandbox --frames 30" + contentArg);
        // Only the animator case expects status 0 here. The line below still applies to it: the
        // run carries on but has to name the unreadable file.
        EXPECT_EQ(play.status, c.runFails ? 2 : 0) << play.out.substr(0, 2000);
        EXPECT_NE(play.out.find(c.line), std::string::npos) << play.out.substr(0, 2000);
    }
}

TEST_F(BadInput, CommandLineValuesOutOfRangeAreRefused) {
    const fs::path shot = data / "shot.png";
    struct Case {
        std::string args;
        // Searched for anywhere in the output, so an entry may hold just the start of a message,
        // as the `--seconds` one does.
        std::string line;
    } cases[] = {
        {"--set Coin=1.0e39", "stickduel: --set Coin=1.0e39: the number is outside the 32-bit float range"},
        {"--set Coin=1.5e-50", "stickduel: --set Coin=1.5e-50: the number is outside the 32-bit float range"},
        {"--set Coin=99999999999", "stickduel: --set Coin=99999999999: a whole number must be from"},
        {"--headless --seconds 1e300", "stickduel: --seconds"},
        {"--headless --dt 1e-300 --seconds 1", "stickduel: --dt needs a frame time from 0.0001 to 0.333 seconds"},
        {"--headless --frames 1 --dump-state /nonexistent/x", "stickduel: cannot write '/nonexistent/x'"},
        {"--headless --screenshot '" + shot.string() + "' --at 50 --frames 5",
         "stickduel: --at 50 is after the last frame of the run (5)"},
        {"--headless --frames 5 --input '" + data.string() + "'", "cannot read the input file"},
    };
    for (const auto& c : cases) {
        Result r = run(c.args + " " + dataArg());
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.line), std::string::npos) << c.args << "\n" << r.out;
        // `rfind` from position 0 matches only at the start, so this picks the first three cases.
        // They lead the table, so no other command of this test has run before them that could
        // have created the file.
        if (c.args.rfind("--set", 0) == 0) {
            EXPECT_FALSE(fs::exists(data / "settings.db")) << "nothing stored is touched";
        }
    }
    // An autoplay run that ends before --at says so.
    Result early = run("--headless --autoplay --rounds 1 --screenshot '" + shot.string() + "' --at 999999999 " + dataArg());
    // The length of this run depends on how the round goes, not on a `--frames` count, so the
    // expected message differs from that of the `--at 50` case.
    EXPECT_EQ(early.status, 2) << early.out;
    EXPECT_NE(early.out.find("before --at 999999999: no screenshot was written"), std::string::npos) << early.out;
    EXPECT_FALSE(fs::exists(shot));
}

// A timeline written by a broken tool: absurd values, a million bad lines
// and a 20 MB action name.
TEST_F(BadInput, AHostileTimelineIsBoundedAndHarmless) {
    const fs::path input = data / "input.jsonl";
    {
        // The inner block closes the stream, so the whole timeline is flushed before the binary
        // reads it.
        std::ofstream out(input);
        // 1e39 is beyond the largest float, about 3.4e38, while 1e38 still fits, so one pair holds
        // a value on either side of the limit.
        out << R"({"t": 0.1, "action": "move", "player": 1, "value": [1e39, 1e38]})" << '\n';
        out << R"({"t": 0.2, "action": "move", "player": 1, "value": 1e30})" << '\n';
        for (int i = 0; i < 1000000; ++i) out << "{bad\n";
        // `20 << 20` is 20,971,520 characters, all on one line.
        out << R"({"t": 0.3, "action": ")" << std::string(20 << 20, 'x') << R"(", "value": 1})" << '\n';
    }
    const fs::path events = data / "events.jsonl";
    const nlohmann::json dump =
        runAndDump("--scene Sandbox --frames 120 --input '" + input.string() + "' --events '" + events.string() + "'");
    size_t errors = 0, longest = 0;
    for (const auto& e : readEvents(events)) {
        if (e["type"] != "error") continue;
        ++errors;
        longest = std::max(longest, e["text"].get<std::string>().size());
    }
    // The lower bound proves that bad lines are reported at all; the upper one, that a million of
    // them do not give an event each.
    EXPECT_GE(errors, 21u);
    EXPECT_LE(errors, 25u) << "bad lines are reported up to a bound, then counted";
    EXPECT_LT(longest, 400u) << "no name is echoed whole";
    // `dump` is const, and reading a missing key of a const `nlohmann::json` with `[]` is
    // undefined, so the test must stop here if there are no objects.
    ASSERT_TRUE(dump.contains("objects"));
    for (const auto& o : dump["objects"]) {
        const auto& p = o["position"];
        ASSERT_TRUE(p.is_array()) << o["path"];
        // `nlohmann::json` writes NaN and infinity as null, so the `is_number` check matters as
        // much as `isfinite`. It also has to come first, because `get<double>` throws on null.
        for (const auto& v : p) EXPECT_TRUE(v.is_number() && std::isfinite(v.get<double>())) << o["path"] << " " << p;
    }
}

// Runs statements on a settings file as any other program would.
class OtherProgram {
public:
    // SQLite creates a missing file as an empty database without the `prefs` table, so a run of
    // the binary has to come before this.
    explicit OtherProgram(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~OtherProgram() { sqlite3_close_v2(db_); }
    // A copy would close the same connection a second time.
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;
    void exec(const std::string& sql) { ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    // "key|value" of every row, in key order.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs ORDER BY key", -1, &st, nullptr);
        // `st` stays null when the statement cannot be prepared, for instance without a `prefs`
        // table; the result is then empty. The column text is copied because SQLite's pointers
        // last only until the next step.
        while (st && sqlite3_step(st) == SQLITE_ROW)
            out.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + "|" +
                          reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST_F(BadInput, ASettingsFileWithOneBadRowKeepsItsGoodOnes) {
    ASSERT_EQ(run("--headless --frames 1 --set Coin=7 --set Sound=0 " + dataArg()).status, 0);
    {
        // The scope ends this connection before the binary opens the file.
        OtherProgram other(data / "settings.db");
        other.exec("PRAGMA ignore_check_constraints=ON; INSERT INTO prefs VALUES('Broken', 'blob', 1)");
    }
    Result r = run("--headless --frames 1 " + dataArg());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("ignored the stored value of key \"Broken\": unknown kind"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("kept the 2 good settings"), std::string::npos) << r.out;
    OtherProgram after(data / "settings.db");
    // An exact match: the bad row must be gone from the file, not merely skipped while loading.
    EXPECT_EQ(after.rows(), (std::vector<std::string>{"Coin|7", "Sound|0"}));
}

// Another program holding the file's write lock for the whole run: the run
// goes on and says what it could not write.
TEST_F(BadInput, ASettingsFileLockedForTheWholeRunCostsOnlyItsWrites) {
    ASSERT_EQ(run("--headless --frames 1 --set Coin=7 " + dataArg()).status, 0);
    OtherProgram other(data / "settings.db");
    // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
    // Others can still read, so the run can load its settings. `other` holds the lock until the
    // ROLLBACK below.
    other.exec("BEGIN IMMEDIATE");
    Result r = run("--headless --autoplay --rounds 1 --set Coin=8 " + dataArg());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("stayed locked by another program"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("match report: 1 rounds"), std::string::npos) << "the match was played\n" << r.out;
    other.exec("ROLLBACK");
    // Coin is still 7, so the 8 given on the command line never reached the file.
    EXPECT_EQ(other.rows(), std::vector<std::string>{"Coin|7"});
}

}  // namespace
