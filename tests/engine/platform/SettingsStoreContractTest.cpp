// The behaviour every SettingsStore keeps, run against the memory store and
// the SQLite store. For the SQLite store each check also runs after the file
// has been closed and opened again.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "PlatformTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using engine::SqliteSettingsStore;
using namespace std::string_literals;

// One store behind the shape the fixture expects: a store pointer, open for a new folder and
// reopen for the same one. With this kind the second pass of liveAndReopened reads the same object
// again.
struct MemoryKind {
    std::unique_ptr<SettingsStore> store;
    void open(const fs::path&) { store = std::make_unique<engine::MemorySettingsStore>(); }
    // Nothing to reopen: the values live as long as the object.
    void reopen(const fs::path&) {}
};

// Both functions use the same file name in dir, so reopen finds what open left there. An ASSERT
// that fails in them ends that function and not the test.
struct SqliteKind {
    std::unique_ptr<SettingsStore> store;
    void open(const fs::path& dir) {
        SqliteSettingsStore::OpenReport report;
        store = SqliteSettingsStore::open(dir / "settings.db", &report);
        ASSERT_EQ(report.outcome, SqliteSettingsStore::Outcome::Created) << report.problem;
    }
    void reopen(const fs::path& dir) {
        // The old store has to be destroyed before the next one opens the file. Leaving this to
        // the assignment below would open the second store while the first is still alive.
        store.reset();
        SqliteSettingsStore::OpenReport report;
        store = SqliteSettingsStore::open(dir / "settings.db", &report);
        // Opened, and not Created, shows that the file from before was found and accepted.
        ASSERT_EQ(report.outcome, SqliteSettingsStore::Outcome::Opened) << report.problem;
        // open can hand back a memory store when the file cannot be used, so the type is checked
        // too.
        ASSERT_NE(dynamic_cast<SqliteSettingsStore*>(store.get()), nullptr);
    }
};

template <class Kind>
class SettingsContract : public ::testing::Test {
protected:
    void SetUp() override { kind_.open(dir_.path()); }

    // For the SQLite kind, reopen replaces the object, so a reference taken before liveAndReopened
    // dangles after it. Tests that go on afterwards call store() again.
    SettingsStore& store() { return *kind_.store; }

    // Runs `check` on the store as it is, then after closing and reopening.
    template <class F>
    void liveAndReopened(F check) {
        {
            SCOPED_TRACE("live");
            // The same callable runs twice, so it must find the same state both times: it reads
            // and does not write, and a counter it needs starts inside it.
            check(store());
        }
        kind_.reopen(dir_.path());
        SCOPED_TRACE("reopened");
        check(store());
    }

    // Members are destroyed in reverse order, so kind_ closes its store while the folder object
    // and the log capture still exist.
    sdtest::TempDir dir_;
    sdtest::LogCapture log_;
    Kind kind_;
};

struct KindNames {
    template <class T>
    static std::string GetName(int) {
        // Names the instances SettingsContract/Memory and SettingsContract/Sqlite instead of by
        // index. A type other than MemoryKind gets "Sqlite", so a third kind needs a branch of its
        // own.
        return std::is_same_v<T, MemoryKind> ? "Memory" : "Sqlite";
    }
};

using Kinds = ::testing::Types<MemoryKind, SqliteKind>;
// The tests below are compiled once per type in Kinds. Their base class depends on that type,
// which is why fixture members are reached through this->.
TYPED_TEST_SUITE(SettingsContract, Kinds, KindNames);

TYPED_TEST(SettingsContract, AbsentKeysReadAsTheDefault) {
    SettingsStore& s = this->store();
    EXPECT_FALSE(s.hasKey("whatplayer"));
    EXPECT_EQ(s.getInt("whatplayer", 1), 1);
    EXPECT_EQ(s.getInt("Level", 0), 0);
    EXPECT_EQ(s.getFloat("lasty", -4.0f), -4.0f);
    EXPECT_EQ(s.getString("beforeTime", "0"), "0");
    EXPECT_EQ(s.getString("x", ""), "");
    EXPECT_TRUE(this->log_.errors().empty()) << this->log_.allErrors();
}

TYPED_TEST(SettingsContract, KeepsEachKind) {
    this->store().setInt("Coin", 1234);
    this->store().setFloat("lastx", 2.75f);
    // Digits alone do not make a number: this must come back as the text it was.
    this->store().setString("beforeTime", "1719830400000");
    this->liveAndReopened([](SettingsStore& s) {
        EXPECT_EQ(s.getInt("Coin", 0), 1234);
        EXPECT_EQ(s.getFloat("lastx", 0.0f), 2.75f);
        EXPECT_EQ(s.getString("beforeTime", "0"), "1719830400000");
        EXPECT_TRUE(s.hasKey("Coin"));
        EXPECT_TRUE(s.hasKey("lastx"));
        EXPECT_TRUE(s.hasKey("beforeTime"));
    });
    EXPECT_TRUE(this->log_.errors().empty()) << this->log_.allErrors();
}

TYPED_TEST(SettingsContract, KeepsTheWholeIntegerRange) {
    SettingsStore& s = this->store();
    s.setInt("min", std::numeric_limits<int>::min());
    s.setInt("max", std::numeric_limits<int>::max());
    s.setInt("zero", 0);
    s.setInt("minus", -1);
    this->liveAndReopened([](SettingsStore& s) {
        // The default 7 equals none of the stored values, so a lost key cannot pass as a kept one.
        // This matters most for "zero".
        EXPECT_EQ(s.getInt("min", 7), std::numeric_limits<int>::min());
        EXPECT_EQ(s.getInt("max", 7), std::numeric_limits<int>::max());
        EXPECT_EQ(s.getInt("zero", 7), 0);
        EXPECT_EQ(s.getInt("minus", 7), -1);
    });
}

TYPED_TEST(SettingsContract, KeepsFloatsExactly) {
    SettingsStore& s = this->store();
    // 0.1 has no exact binary form, so the nearest float must come back unchanged. Widening a
    // float to SQLite's 8-byte real and narrowing it again loses nothing.
    s.setFloat("tenth", 0.1f);
    s.setFloat("negzero", -0.0f);
    s.setFloat("inf", std::numeric_limits<float>::infinity());
    s.setFloat("neginf", -std::numeric_limits<float>::infinity());
    s.setFloat("max", FLT_MAX);
    s.setFloat("lowest", std::numeric_limits<float>::lowest());
    s.setFloat("denorm", std::numeric_limits<float>::denorm_min());
    this->liveAndReopened([](SettingsStore& s) {
        EXPECT_EQ(s.getFloat("tenth", 0.0f), 0.1f);
        float negzero = s.getFloat("negzero", 1.0f);
        EXPECT_EQ(negzero, 0.0f);
        // -0.0f == 0.0f is true, so the comparison above would also pass if the sign were lost.
        EXPECT_TRUE(std::signbit(negzero));
        EXPECT_EQ(s.getFloat("inf", 0.0f), std::numeric_limits<float>::infinity());
        EXPECT_EQ(s.getFloat("neginf", 0.0f), -std::numeric_limits<float>::infinity());
        EXPECT_EQ(s.getFloat("max", 0.0f), FLT_MAX);
        EXPECT_EQ(s.getFloat("lowest", 0.0f), std::numeric_limits<float>::lowest());
        EXPECT_EQ(s.getFloat("denorm", 0.0f), std::numeric_limits<float>::denorm_min());
    });
    EXPECT_TRUE(this->log_.errors().empty()) << this->log_.allErrors();
}

// NaN must be refused with an error line naming the key, both over an old value (f) and for a new
// key (g). SQLite turns a bound NaN into NULL, so it could not be stored as a number there.
TYPED_TEST(SettingsContract, RefusesNaNAndKeepsTheOldValue) {
    SettingsStore& s = this->store();
    s.setFloat("f", 1.5f);
    s.setFloat("f", std::numeric_limits<float>::quiet_NaN());
    s.setFloat("g", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(this->log_.errorsWith({"NaN", "\"f\""}), 1) << this->log_.allErrors();
    EXPECT_EQ(this->log_.errorsWith({"NaN", "\"g\""}), 1) << this->log_.allErrors();
    this->liveAndReopened([](SettingsStore& s) {
        EXPECT_EQ(s.getFloat("f", 0.0f), 1.5f);
        EXPECT_FALSE(s.hasKey("g"));
    });
}

// Nothing is converted between kinds: the int 5 is not read as 5.0f, and the text "12" is not
// parsed as 12.
TYPED_TEST(SettingsContract, ReadingAnotherKindGivesTheDefault) {
    SettingsStore& s = this->store();
    s.setInt("i", 5);
    s.setFloat("f", 2.5f);
    s.setString("t", "12");
    this->liveAndReopened([](SettingsStore& s) {
        EXPECT_EQ(s.getFloat("i", -1.0f), -1.0f);
        EXPECT_EQ(s.getString("i", "d"), "d");
        EXPECT_EQ(s.getInt("f", -1), -1);
        EXPECT_EQ(s.getString("f", "d"), "d");
        EXPECT_EQ(s.getInt("t", -1), -1);
        EXPECT_EQ(s.getFloat("t", -1.0f), -1.0f);
        // The value is still there for its own kind.
        EXPECT_EQ(s.getInt("i", 0), 5);
        EXPECT_EQ(s.getFloat("f", 0.0f), 2.5f);
        EXPECT_EQ(s.getString("t", ""), "12");
        EXPECT_TRUE(s.hasKey("i"));
        EXPECT_TRUE(s.hasKey("f"));
        EXPECT_TRUE(s.hasKey("t"));
    });
}

// Covers int to text (a), text to float (b) and float to int (c). The old kind must be gone as
// well as the old value: once a holds "three", getInt("a", -1) gives -1 and not 3.
TYPED_TEST(SettingsContract, OverwritingReplacesTheValueAndItsKind) {
    SettingsStore& s = this->store();
    s.setInt("k", 1);
    s.setInt("k", 2);
    s.setInt("a", 3);
    s.setString("a", "three");
    s.setString("b", "x");
    s.setFloat("b", 0.5f);
    s.setFloat("c", 0.25f);
    s.setInt("c", 4);
    this->liveAndReopened([](SettingsStore& s) {
        EXPECT_EQ(s.getInt("k", 0), 2);
        EXPECT_EQ(s.getInt("a", -1), -1);
        EXPECT_EQ(s.getString("a", ""), "three");
        EXPECT_EQ(s.getString("b", "gone"), "gone");
        EXPECT_EQ(s.getFloat("b", 0.0f), 0.5f);
        EXPECT_EQ(s.getFloat("c", -1.0f), -1.0f);
        EXPECT_EQ(s.getInt("c", 0), 4);
    });
}

TYPED_TEST(SettingsContract, DeletesOneKey) {
    SettingsStore& s = this->store();
    s.setInt("Player1Score", 3);
    s.setInt("Player2Score", 4);
    s.setString("beforeTime", "99");
    s.deleteKey("Player1Score");
    // Deleting a key that does not exist is allowed and logs nothing, as the check at the end
    // shows.
    s.deleteKey("never-there");
    s.deleteKey("beforeTime");
    this->liveAndReopened([](SettingsStore& s) {
        EXPECT_FALSE(s.hasKey("Player1Score"));
        EXPECT_EQ(s.getInt("Player1Score", 0), 0);
        EXPECT_FALSE(s.hasKey("beforeTime"));
        EXPECT_EQ(s.getString("beforeTime", "0"), "0");
        EXPECT_FALSE(s.hasKey("never-there"));
        EXPECT_TRUE(s.hasKey("Player2Score"));
        EXPECT_EQ(s.getInt("Player2Score", 0), 4);
    });
    // A deleted key can be written again, with any kind.
    this->store().setFloat("Player1Score", 1.0f);
    this->liveAndReopened([](SettingsStore& s) { EXPECT_EQ(s.getFloat("Player1Score", 0.0f), 1.0f); });
    EXPECT_TRUE(this->log_.errors().empty()) << this->log_.allErrors();
}

TYPED_TEST(SettingsContract, DeletesEveryKey) {
    SettingsStore& s = this->store();
    // Fifty ints, then a text and a float, so deleteAll has to clear all three kinds.
    for (int i = 0; i < 50; ++i) s.setInt("k" + std::to_string(i), i);
    s.setString("Coin", "x");
    s.setFloat("lastx", 1.0f);
    s.deleteAll();
    this->liveAndReopened([](SettingsStore& s) {
        for (int i = 0; i < 50; ++i) EXPECT_FALSE(s.hasKey("k" + std::to_string(i)));
        EXPECT_FALSE(s.hasKey("Coin"));
        EXPECT_FALSE(s.hasKey("lastx"));
        EXPECT_EQ(s.getInt("k1", -1), -1);
    });
    this->store().deleteAll();  // on an empty store
    // Written right after deleteAll, so it must not be swept away with what came before.
    this->store().setInt("after", 1);
    this->liveAndReopened([](SettingsStore& s) { EXPECT_EQ(s.getInt("after", 0), 1); });
}

TYPED_TEST(SettingsContract, KeepsUnicodeKeysAndTexts) {
    SettingsStore& s = this->store();
    s.setString("玩家名字", "小明");
    s.setString("greeting", "你好，世界！");
    s.setInt("金币", 500);
    s.setFloat("体力", 9.5f);
    s.setString("emoji 🎮", "👊🏽 and é (e + \u0301)");
    s.setString("Ünïcödé", "Größe – «ok»");
    this->liveAndReopened([](SettingsStore& s) {
        EXPECT_EQ(s.getString("玩家名字", ""), "小明");
        EXPECT_EQ(s.getString("greeting", ""), "你好，世界！");
        EXPECT_EQ(s.getInt("金币", 0), 500);
        EXPECT_EQ(s.getFloat("体力", 0.0f), 9.5f);
        EXPECT_EQ(s.getString("emoji 🎮", ""), "👊🏽 and é (e + \u0301)");
        EXPECT_EQ(s.getString("Ünïcödé", ""), "Größe – «ok»");
        // Keys are compared byte for byte: a decomposed form is another key.
        EXPECT_FALSE(s.hasKey("U\u0308nïcödé"));
        // This is the start of a stored key, and a prefix is no match.
        EXPECT_FALSE(s.hasKey("玩家"));
    });
}

TYPED_TEST(SettingsContract, KeysThatWouldBreakNaiveSql) {
    // Quotes would end a pasted SQL string, % and _ are LIKE wildcards, and ?1 and :key look like
    // bind parameters. The s suffix on the last two keeps the bytes after the NUL; a plain literal
    // would turn both into "nul".
    const std::string keys[] = {
        "it's",
        "\"quoted\"",
        "'); DROP TABLE prefs; --",
        "\"; DELETE FROM prefs; --",
        "a' OR '1'='1",
        "%",
        "_",
        "?1",
        ":key",
        "back\\slash",
        "new\nline",
        "",
        "nul\0inside"s,
        "nul\0other"s,
    };
    SettingsStore& s = this->store();
    int i = 0;
    // Distinct values show when two keys are mixed up: the two NUL keys get 112 and 113, so a
    // store that cut both at the NUL would return 113 for each.
    for (const std::string& key : keys) s.setInt(key, 100 + i++);
    s.setString("text", "value with 'single' and \"double\" quotes; DROP TABLE prefs;");
    s.setString("nul text", "a\0b"s);
    s.setString("empty", "");
    this->liveAndReopened([&keys](SettingsStore& s) {
        int i = 0;
        for (const std::string& key : keys) {
            EXPECT_TRUE(s.hasKey(key)) << key;
            EXPECT_EQ(s.getInt(key, -1), 100 + i++) << key;
        }
        EXPECT_FALSE(s.hasKey("nul"));
        EXPECT_FALSE(s.hasKey("1"));
        EXPECT_EQ(s.getString("text", ""), "value with 'single' and \"double\" quotes; DROP TABLE prefs;");
        EXPECT_EQ(s.getString("nul text", ""), "a\0b"s);
        EXPECT_TRUE(s.hasKey("empty"));
        // A stored empty text is a value, so the default is not used.
        EXPECT_EQ(s.getString("empty", "default"), "");
    });
    // Taken as a LIKE pattern, % would match every key; the keys checked below must remain.
    this->store().deleteKey("%");
    this->store().deleteKey("_");
    this->liveAndReopened([](SettingsStore& s) {
        EXPECT_FALSE(s.hasKey("%"));
        EXPECT_FALSE(s.hasKey("_"));
        EXPECT_TRUE(s.hasKey("it's"));
        EXPECT_TRUE(s.hasKey(""));
    });
    EXPECT_TRUE(this->log_.errors().empty()) << this->log_.allErrors();
}

TYPED_TEST(SettingsContract, KeepsLongTexts) {
    std::string big;
    // Each round adds 7 bytes in UTF-8, 140,000 in all. That is more than SQLite's largest page of
    // 65,536 bytes, so the text has to span several pages.
    for (int i = 0; i < 20000; ++i) big += "数据" + std::to_string(i % 10);
    this->store().setString("big", big);
    this->liveAndReopened([&big](SettingsStore& s) { EXPECT_EQ(s.getString("big", ""), big); });
}

TYPED_TEST(SettingsContract, KeepsTheGamesKeys) {
    // The game's own keys with their kinds, as the game writes them.
    SettingsStore& s = this->store();
    s.setInt("whatplayer", 2);
    s.setInt("Player1Score", 0);
    s.setInt("Player2Score", 4);
    s.setInt("Level", 3);
    s.setInt("LevelSelect", 0);
    s.setInt("GunSelect", 0);
    s.setInt("Sound", 0);
    s.setInt("Music", 1);
    s.setInt("Graphic", 0);
    s.setInt("lastscene", 7);
    s.setInt("Total_Cash", 1500);
    s.setInt("Coin", 20);
    s.setInt("TiLi", 10);
    s.setInt("TiLiFirst", 1);
    s.setString("beforeTime", "1719830400123");
    s.setInt("DAY", 31);
    s.setInt("WEEK", 6);
    s.deleteKey("lastx");
    s.deleteKey("lasty");
    s.deleteKey("backgroundint");
    this->liveAndReopened([](SettingsStore& s) {
        EXPECT_EQ(s.getInt("whatplayer", 1), 2);
        // The stored 0 could be mistaken for a default, so presence is checked instead of the
        // value.
        EXPECT_TRUE(s.hasKey("Player1Score"));
        EXPECT_EQ(s.getInt("Player2Score", 0), 4);
        // The default 1 differs from the stored 0, here and for Sound, so a missing key would
        // show.
        EXPECT_EQ(s.getInt("LevelSelect", 1), 0);
        EXPECT_EQ(s.getInt("Sound", 1), 0);
        EXPECT_EQ(s.getFloat("lastx", 0.0f), 0.0f);
        EXPECT_EQ(s.getFloat("lasty", -4.0f), -4.0f);
        EXPECT_EQ(s.getString("beforeTime", "0"), "1719830400123");
        EXPECT_EQ(s.getInt("WEEK", 0), 6);
    });
    // The settings panel's reset button.
    this->store().deleteAll();
    this->liveAndReopened([](SettingsStore& s) {
        EXPECT_EQ(s.getInt("whatplayer", 1), 1);
        EXPECT_FALSE(s.hasKey("Player1Score"));
        EXPECT_EQ(s.getInt("Coin", 0), 0);
        EXPECT_EQ(s.getInt("TiLiFirst", 0), 0);
        EXPECT_EQ(s.getString("beforeTime", "0"), "0");
    });
}

}  // namespace
