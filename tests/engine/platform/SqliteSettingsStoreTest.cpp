// The SQLite store's file: its schema, durability when the process is
// killed, and what happens with a bad or unusable file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "PlatformTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::MemorySettingsStore;
using engine::SettingsStore;
using engine::SqliteSettingsStore;
using Outcome = SqliteSettingsStore::Outcome;

// Compared as text with what SQLite keeps in sqlite_schema, so spacing and order count, and also
// used to build files by hand that open must accept. The value column has no declared type, so
// SQLite keeps a value in the storage class it was written with. The CHECK covers the name of the
// kind but not whether the value fits it.
constexpr const char* kStoredSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL)";

// A plain SQLite connection, as any other program would open the file.
class RawDb {
public:
    explicit RawDb(const fs::path& path) {
        // The handle is normally set even when opening fails, which is why the message can be read
        // from it and why the destructor closes it in either case. A missing file is created.
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        EXPECT_EQ(rc, SQLITE_OK) << sqlite3_errmsg(db_);
    }
    // Closing the last connection to a WAL database normally copies the log into the main file and
    // removes it. Tests that look at the file's bytes or side files therefore depend on when a
    // RawDb goes out of scope.
    ~RawDb() { sqlite3_close_v2(db_); }
    // A copy would close the same connection twice.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    sqlite3* get() { return db_; }
    // Returns the result code instead of checking it, for statements that are expected to fail.
    // The text may hold several statements.
    int exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
    // A failed ASSERT leaves this function only; the calling test goes on with the failure
    // recorded.
    void mustExec(const std::string& sql) { ASSERT_EQ(exec(sql), SQLITE_OK) << sql << ": " << sqlite3_errmsg(db_); }
    // Every row, each column as text ("NULL" for NULL), joined with '|'.
    std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> out;
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
        // st stays null when the statement did not compile. The loop is then skipped and the
        // result is empty, and finalizing null does nothing.
        while (st && sqlite3_step(st) == SQLITE_ROW) {
            std::string row;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                if (i) row += '|';
                // The text is fetched before its length is asked for, because fetching may convert
                // the value, and the byte count must be that of the converted text. Using the
                // count also keeps bytes after a NUL.
                const unsigned char* t = sqlite3_column_text(st, i);
                row += t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(st, i)))
                         : std::string("NULL");
            }
            out.push_back(row);
        }
        sqlite3_finalize(st);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

// Waits until the store's writes are in its file.
void flushed(SettingsStore& store) {
    // The store may be the memory fallback, which would make a check of the file meaningless, so
    // the cast must succeed before flush() is called.
    auto* sqlite = dynamic_cast<SqliteSettingsStore*>(&store);
    ASSERT_NE(sqlite, nullptr);
    ASSERT_TRUE(sqlite->flush());
}

// A file that is missing or cannot be read gives an empty string and no error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// The standard fixes the sequence of mt19937, so the same size and seed give the same bytes again.
// Tests use this to compare a file with a second call instead of keeping a copy.
std::string garbage(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string out(n, '\0');
    for (char& c : out) c = char(rng() & 0xff);
    return out;
}

// Tests prepare the file at file(), call open() with the outcome they expect, then look at the
// log, the folder and report_. Stores are locals of the tests, so they close before the fixture's
// folder and log capture are destroyed.
class SqliteSettings : public ::testing::Test {
protected:
    fs::path file() const { return dir_ / "settings.db"; }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value; a caller may
    // still get null. report_ is overwritten by each call, so a test that needs an earlier movedTo
    // has to copy it first.
    std::unique_ptr<SettingsStore> open(Outcome expected) {
        SqliteSettingsStore::OpenReport report;
        auto store = SqliteSettingsStore::open(file(), &report);
        EXPECT_NE(store, nullptr);
        EXPECT_EQ(report.outcome, expected) << report.problem;
        report_ = report;
        return store;
    }

    // Files in the folder whose name starts with `prefix`.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(dir_.path())) {
            std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the start of the name.
            if (name.rfind(prefix, 0) == 0) out.push_back(name);
        }
        // A directory is listed in no fixed order.
        std::sort(out.begin(), out.end());
        return out;
    }

    // The store was moved aside: checks the name and that a new file works.
    void expectMovedAsideAndFresh(std::unique_ptr<SettingsStore> store, const std::string& originalBytes) {
        // Call this right after the open that moved the file, because report_ must still describe
        // that open. The store is taken by value so that it can be closed here before the file is
        // opened again.
        ASSERT_NE(store, nullptr);
        ASSERT_NE(dynamic_cast<SqliteSettingsStore*>(store.get()), nullptr) << "a new file is used";
        const std::string moved = report_.movedTo.string();
        const std::string prefix = file().string() + ".corrupt-";
        ASSERT_EQ(moved.rfind(prefix, 0), 0u) << moved;
        // The suffix is at least ten digits, with a dot and a number optionally after it:
        // 1234567890 and 1234567890.1 both match, 12345 does not.
        EXPECT_TRUE(std::regex_match(moved.substr(prefix.size()), std::regex(R"(\d{10,}(\.\d+)?)"))) << moved;
        EXPECT_TRUE(fs::exists(report_.movedTo));
        // An empty string means that the caller has no bytes to compare.
        if (!originalBytes.empty()) {
            EXPECT_EQ(readFile(report_.movedTo), originalBytes) << "moved unchanged";
        }
        EXPECT_EQ(log_.errorsWith({"settings:", file().string(), "moved it aside to", moved}), 1) << log_.allErrors();
        // Defaults are served, and the new file keeps writes.
        EXPECT_FALSE(store->hasKey("whatplayer"));
        EXPECT_EQ(store->getInt("whatplayer", 1), 1);
        store->setInt("whatplayer", 2);
        store->setString("名字", "新");
        // Closing puts the two writes in the new file. The log is then cleared of the line about
        // the move, so the last check covers just the second open.
        store.reset();
        log_.clear();
        auto again = open(Outcome::Opened);
        EXPECT_EQ(again->getInt("whatplayer", 1), 2);
        EXPECT_EQ(again->getString("名字", ""), "新");
        EXPECT_TRUE(log_.errors().empty()) << log_.allErrors();
    }

    sdtest::TempDir dir_;
    sdtest::LogCapture log_;
    SqliteSettingsStore::OpenReport report_;
};

TEST_F(SqliteSettings, FileIsPlainSqliteWithTheSchema) {
    auto store = open(Outcome::Created);
    store->setInt("Coin", 42);
    store->setFloat("lastx", 1.5f);
    store->setString("beforeTime", "12345");
    store->setString("问候", "你好");
    // Setters do not wait for the file, so another connection may see the rows only after a flush.
    flushed(*store);
    {
        // Read while the store is open: every flushed write is in the file.
        RawDb raw(file());
        EXPECT_EQ(raw.rows("SELECT sql FROM sqlite_schema WHERE type = 'table'"), std::vector<std::string>{kStoredSchema});
        // SQLite makes the index itself to keep the TEXT PRIMARY KEY unique.
        EXPECT_EQ(raw.rows("SELECT type, name FROM sqlite_schema ORDER BY name"),
                  (std::vector<std::string>{"table|prefs", "index|sqlite_autoindex_prefs_1"}));
        // WAL mode is recorded in the file, so a connection that did not set it sees it too.
        EXPECT_EQ(raw.rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
        // typeof shows the storage class, which must fit the kind: "12345" stays text. Keys sort
        // by byte, so the capital C comes before the small b, and the Chinese key comes last.
        EXPECT_EQ(raw.rows("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
                  (std::vector<std::string>{"Coin|int|integer|42", "beforeTime|text|text|12345", "lastx|float|real|1.5",
                                            "问候|text|text|你好"}));
        // The schema's check holds.
        EXPECT_NE(raw.exec("INSERT INTO prefs VALUES('x', 'blob', 1)"), SQLITE_OK);
        // This kind is allowed, so it is NOT NULL on the value that refuses the row.
        EXPECT_NE(raw.exec("INSERT INTO prefs VALUES('y', 'int', NULL)"), SQLITE_OK);
    }
    // Coin was an int. Its kind and its value must change together, in the one row the key has.
    store->setString("Coin", "many");
    store->deleteKey("lastx");
    flushed(*store);
    RawDb raw(file());
    EXPECT_EQ(raw.rows("SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"Coin|text|text|many", "beforeTime|text|text|12345", "问候|text|text|你好"}));
    store->deleteAll();
    flushed(*store);
    // The connection opened before deleteAll still sees the result, because each query starts a
    // new read once the previous statement is finalized.
    EXPECT_EQ(raw.rows("SELECT count(*) FROM prefs"), std::vector<std::string>{"0"});
}

TEST_F(SqliteSettings, ClosingLeavesOneFile) {
    {
        auto store = open(Outcome::Created);
        store->setInt("a", 1);
        EXPECT_TRUE(fs::exists(file().string() + "-wal"));
    }
    // The last connection to close copies the log into the main file and removes both side files.
    // This has to be checked before RawDb opens the file again.
    EXPECT_FALSE(fs::exists(file().string() + "-wal"));
    EXPECT_FALSE(fs::exists(file().string() + "-shm"));
    RawDb raw(file());
    EXPECT_EQ(raw.rows("SELECT value FROM prefs WHERE key = 'a'"), std::vector<std::string>{"1"});
}

TEST_F(SqliteSettings, ReadsAFileWrittenByPlainSqlite) {
    {
        RawDb raw(file());
        raw.mustExec(kStoredSchema);
        // 'whole' is stored as the integer 3, since the column has no type to convert it, and must
        // still be read as a float. The later rows pass the CHECK but do not fit their kind:
        // 4294967296 is 2^32 and too big for an int, and 1e300 is far above the largest float,
        // about 3.4e38.
        raw.mustExec(
            "INSERT INTO prefs VALUES('whatplayer', 'int', 2), ('lasty', 'float', -3.5), ('whole', 'float', 3),"
            "('beforeTime', 'text', '77'), ('名', 'text', '值'),"
            // Rows this store never writes: skipped with an error line.
            "('big', 'int', 4294967296), ('word', 'int', 'seven'), ('num', 'text', 5), ('huge', 'float', 1e300),"
            "('real int', 'int', 2.5)");
        raw.mustExec("INSERT INTO prefs VALUES(NULL, 'int', 1)");  // a TEXT PRIMARY KEY may be NULL in SQLite
    }
    auto store = open(Outcome::Opened);
    EXPECT_EQ(store->getInt("whatplayer", 1), 2);
    EXPECT_EQ(store->getFloat("lasty", -4.0f), -3.5f);
    EXPECT_EQ(store->getFloat("whole", 0.0f), 3.0f);
    EXPECT_EQ(store->getString("beforeTime", "0"), "77");
    EXPECT_EQ(store->getString("名", ""), "值");
    for (const char* key : {"big", "word", "num", "huge", "real int"}) {
        EXPECT_FALSE(store->hasKey(key)) << key;
        EXPECT_EQ(log_.errorsWith({"ignored", std::string("\"") + key + "\""}), 1) << key << "\n" << log_.allErrors();
    }
    EXPECT_EQ(log_.errorsWith({"ignored a stored row whose key is not a text"}), 1) << log_.allErrors();
    // Five named rows and the one with a NULL key make six lines, so the good rows caused none.
    EXPECT_EQ(log_.errors().size(), 6u) << log_.allErrors();
    // Rows that do not fit their kind are skipped one by one and are no reason to move the file.
    EXPECT_TRUE(filesStartingWith("settings.db.corrupt").empty());
    // A skipped row is replaced by the next write of its key.
    store->setInt("big", 1);
    store.reset();
    RawDb raw(file());
    // The bad row was still in the file under this key, so the write had to replace it and not
    // fail on the primary key.
    EXPECT_EQ(raw.rows("SELECT kind, value FROM prefs WHERE key = 'big'"), std::vector<std::string>{"int|1"});
}

TEST_F(SqliteSettings, AnEmptyFileIsAnEmptyStore) {
    // SQLite takes a file of zero bytes as a new, empty database, so this counts as Created and
    // nothing is moved or logged.
    writeFile(file(), "");
    auto store = open(Outcome::Created);
    EXPECT_TRUE(log_.errors().empty()) << log_.allErrors();
    store->setInt("a", 1);
    store.reset();
    EXPECT_EQ(open(Outcome::Opened)->getInt("a", 0), 1);
}

// A child process writes as fast as it can and reports each write once
// flush() says it is done, through a pipe; it is killed without warning.
// Every reported write must be in the file afterwards.
TEST_F(SqliteSettings, EveryCompletedWriteSurvivesAKill) {
    // How many reports to wait for before the kill, from just after the file is created to well
    // into a long run.
    const int killAfter[] = {1, 40, 300, 1500};
    for (int round = 0; round < int(std::size(killAfter)); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path folder = dir_ / ("round" + std::to_string(round));
        fs::create_directories(folder);
        const fs::path path = folder / "settings.db";
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // The parent has no store open at this point: a SQLite connection must not be carried
        // across a fork, so the child opens its own. The parent opens the file only after the
        // child is dead.
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            auto store = SqliteSettingsStore::open(path);
            auto* sqlite = dynamic_cast<SqliteSettingsStore*>(store.get());
            // The child leaves through _exit so that it does not run the cleanup of the test
            // program it was copied from. The codes 2, 3 and 4 tell its failures apart in the
            // status printed below.
            if (!sqlite) ::_exit(2);
            for (std::int32_t i = 0;; ++i) {
                const std::string n = std::to_string(i);
                store->setInt("n" + n, i);
                store->setString("t" + n, "第" + n + "次");
                store->setInt("counter", i);
                // Iteration 7 deletes n6, iteration 14 deletes n13, and so on. Iteration 0 deletes
                // "n-1", which never existed.
                if (i % 7 == 0) store->deleteKey("n" + std::to_string(i - 1));
                // The flush must come before the report. The other way round, a kill between the
                // two would leave a reported write that is not in the file.
                if (!sqlite->flush()) ::_exit(4);
                // So few bytes go into a pipe in one piece, so the reader does not see half a
                // number.
                if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(3);
            }
        }
        ::close(fds[1]);
        std::int32_t last = -1;
        std::int32_t got = 0;
        int reports = 0;
        bool killed = false;
        // Ends when no process holds the write end any more. The parent has to close its own copy
        // first, or this read would wait forever after the child's death.
        while (::read(fds[0], &got, sizeof got) == sizeof got) {
            EXPECT_EQ(got, last + 1);
            last = got;
            // Reading goes on after the kill, because reports already in the pipe are promises
            // too. last can therefore lie beyond the number waited for.
            if (++reports == killAfter[round] && !killed) {
                ASSERT_EQ(::kill(pid, SIGKILL), 0);
                killed = true;
            }
        }
        ::close(fds[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // A child that gave up by itself would have exited with a code, and the round would then
        // prove nothing about a kill.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;
        // Reports count from 0, so last + 1 is their number: after 40 reports last is at least 39.
        ASSERT_GE(last + 1, killAfter[round]);

        SqliteSettingsStore::OpenReport report;
        auto store = SqliteSettingsStore::open(path, &report);
        // Opened, and not Recovered: what a killed process leaves behind is a normal state of the
        // file and no damage.
        ASSERT_EQ(report.outcome, Outcome::Opened) << report.problem;
        for (std::int32_t i = 0; i <= last; ++i) {
            const std::string n = std::to_string(i);
            // Iteration j deletes "n<j-1>"; the iteration after the last
            // report may or may not have done so.
            const bool deletedByNext = (i + 1) % 7 == 0;
            if (deletedByNext && i == last) {
                const int v = store->getInt("n" + n, -1);
                // Either the value is intact or the key is gone; another value would be wrong.
                EXPECT_TRUE(v == i || !store->hasKey("n" + n)) << v;
            } else if (deletedByNext) {
                EXPECT_FALSE(store->hasKey("n" + n)) << i;
            } else {
                EXPECT_EQ(store->getInt("n" + n, -1), i) << "write " << i << " of " << last << " lost";
            }
            EXPECT_EQ(store->getString("t" + n, ""), "第" + n + "次") << i;
        }
        const int counter = store->getInt("counter", -1);
        // The child may have flushed one more iteration and been killed before reporting it. It
        // cannot be two ahead, because it starts no new iteration before the report is written.
        EXPECT_TRUE(counter == last || counter == last + 1) << counter << " after report " << last;
        EXPECT_TRUE(log_.errors().empty()) << log_.allErrors();
    }
}

TEST_F(SqliteSettings, GarbageFileIsMovedAside) {
    const std::string bytes = garbage(8192, 1);
    writeFile(file(), bytes);
    auto store = open(Outcome::Recovered);
    EXPECT_NE(report_.problem.find("not a usable database"), std::string::npos) << report_.problem;
    expectMovedAsideAndFresh(std::move(store), bytes);
}

TEST_F(SqliteSettings, ShortGarbageFileIsMovedAside) {
    // These 15 bytes are fewer than the 100 of a SQLite file header.
    writeFile(file(), "not a database\n");
    expectMovedAsideAndFresh(open(Outcome::Recovered), "not a database\n");
}

TEST_F(SqliteSettings, GarbageWithAGarbageJournalIsMovedAsideWithIt) {
    const std::string bytes = garbage(4096, 2);
    const std::string wal = garbage(4096, 3);
    writeFile(file(), bytes);
    writeFile(file().string() + "-wal", wal);
    writeFile(file().string() + "-journal", garbage(600, 4));
    auto store = open(Outcome::Recovered);
    // The side file keeps its ending after the new name of the main file, so the two still belong
    // together.
    EXPECT_EQ(readFile(report_.movedTo.string() + "-wal"), wal);
    // SQLite itself discards a rollback journal without a valid header; in
    // any case it must not stay beside the new file.
    EXPECT_NE(readFile(file().string() + "-journal"), garbage(600, 4));
    expectMovedAsideAndFresh(std::move(store), bytes);
}

TEST_F(SqliteSettings, DatabaseWithAnotherSchemaIsMovedAsideWithItsJournal) {
    {
        RawDb raw(file());
        raw.mustExec("PRAGMA journal_mode=WAL");
        raw.mustExec("CREATE TABLE scores(id INTEGER PRIMARY KEY, name TEXT)");
        raw.mustExec("INSERT INTO scores(name) VALUES('kept')");
        // Leave the last commits in the -wal file, as a crash would.
        ASSERT_EQ(sqlite3_db_config(raw.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr), SQLITE_OK);
    }
    ASSERT_TRUE(fs::exists(file().string() + "-wal"));
    auto store = open(Outcome::Recovered);
    EXPECT_NE(report_.problem.find("another schema"), std::string::npos) << report_.problem;
    // The commits are in this side file, so the row looked for below would be lost if the main
    // file moved without it.
    EXPECT_TRUE(fs::exists(report_.movedTo.string() + "-wal"));
    {
        // The moved file is untouched: its data is still there.
        RawDb moved(report_.movedTo);
        EXPECT_EQ(moved.rows("SELECT name FROM scores"), std::vector<std::string>{"kept"});
    }
    // No bytes are compared, because the connection just opened on the moved file may have copied
    // the log into it when it closed.
    expectMovedAsideAndFresh(std::move(store), "");
}

TEST_F(SqliteSettings, PrefsTableWithOtherColumnsIsMovedAside) {
    {
        RawDb raw(file());
        // The table has the expected name but no kind column, so a check of the name alone would
        // not be enough.
        raw.mustExec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        raw.mustExec("INSERT INTO prefs VALUES('Coin', 5)");
    }
    // Read after the connection is closed, so these are the final bytes of the file.
    const std::string bytes = readFile(file());
    auto store = open(Outcome::Recovered);
    EXPECT_NE(report_.problem.find("another schema"), std::string::npos) << report_.problem;
    expectMovedAsideAndFresh(std::move(store), bytes);
}

TEST_F(SqliteSettings, ExtraTableIsAnotherSchema) {
    {
        RawDb raw(file());
        // The expected table is there and correct; the second table alone makes this another
        // schema.
        raw.mustExec(kStoredSchema);
        raw.mustExec("CREATE TABLE other(x)");
    }
    auto store = open(Outcome::Recovered);
    EXPECT_NE(report_.problem.find("another schema"), std::string::npos) << report_.problem;
    expectMovedAsideAndFresh(std::move(store), "");
}

TEST_F(SqliteSettings, DamagedDatabaseIsMovedAside) {
    {
        auto store = open(Outcome::Created);
        for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), std::string(50, 'v'));
    }
    std::string bytes = readFile(file());
    // Makes sure that the part overwritten below lies inside the file. With more than 16384 bytes,
    // 4096 plus half the size stays below the end, so the file keeps its length.
    ASSERT_GT(bytes.size(), 16384u);
    // Overwrite the middle pages with noise, keeping the header.
    const std::string noise = garbage(bytes.size() / 2, 5);
    // The first 4096 bytes stay, so the file still begins like a database and the damage has to be
    // found further in. A file of 160,000 bytes would get noise from 4096 up to 84,096.
    bytes.replace(4096, noise.size(), noise);
    writeFile(file(), bytes);
    log_.clear();
    auto store = open(Outcome::Recovered);
    expectMovedAsideAndFresh(std::move(store), bytes);
}

TEST_F(SqliteSettings, TruncatedDatabaseIsMovedAside) {
    {
        auto store = open(Outcome::Created);
        for (int i = 0; i < 2000; ++i) store->setString("key" + std::to_string(i), std::string(50, 'v'));
    }
    std::string bytes = readFile(file());
    // The header is intact but records more pages than the file now has.
    bytes.resize(bytes.size() / 3);
    writeFile(file(), bytes);
    log_.clear();
    expectMovedAsideAndFresh(open(Outcome::Recovered), bytes);
}

TEST_F(SqliteSettings, MovingAsideTwiceInOneSecondKeepsBoth) {
    writeFile(file(), garbage(2048, 6));
    auto first = open(Outcome::Recovered);
    // Copied now, because the next open overwrites report_.
    const fs::path firstMoved = report_.movedTo;
    first.reset();
    writeFile(file(), garbage(2048, 7));
    auto second = open(Outcome::Recovered);
    // Both moves can fall in the same second, so the time alone would not always give a new name,
    // and the first file must not be overwritten.
    EXPECT_NE(report_.movedTo, firstMoved);
    EXPECT_EQ(readFile(firstMoved), garbage(2048, 6));
    EXPECT_EQ(readFile(report_.movedTo), garbage(2048, 7));
    EXPECT_EQ(filesStartingWith("settings.db.corrupt-").size(), 2u);
}

TEST_F(SqliteSettings, LeftoverJournalWithoutItsDatabaseIsMovedAside) {
    const std::string wal = garbage(5000, 8);
    writeFile(file().string() + "-wal", wal);
    // Created, and not Recovered, because there was no database to recover. The log must still be
    // out of the way before a new database gets the name it belongs to.
    auto store = open(Outcome::Created);
    ASSERT_NE(dynamic_cast<SqliteSettingsStore*>(store.get()), nullptr);
    EXPECT_EQ(log_.errorsWith({"journal files", "moved them aside"}), 1) << log_.allErrors();
    std::vector<std::string> moved = filesStartingWith("settings.db.corrupt-");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(readFile(dir_ / moved[0]), wal);
    // The ending is kept, so the moved file can still be recognised as a log.
    EXPECT_EQ(moved[0].substr(moved[0].size() - 4), "-wal");
    store->setInt("a", 1);
    store.reset();
    EXPECT_EQ(open(Outcome::Opened)->getInt("a", 0), 1);
}

TEST_F(SqliteSettings, UnwritableFolderFallsBackToMemory) {
    // A path that runs through a regular file cannot be opened by any user, root included, so this
    // test needs no change of permissions.
    writeFile(dir_ / "plainfile", "x");
    SqliteSettingsStore::OpenReport report;
    auto store = SqliteSettingsStore::open(dir_ / "plainfile" / "settings.db", &report);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(report.outcome, Outcome::InMemory);
    EXPECT_NE(dynamic_cast<MemorySettingsStore*>(store.get()), nullptr);
    EXPECT_EQ(log_.errorsWith({"settings:", "will not be kept"}), 1) << log_.allErrors();
    EXPECT_EQ(store->getInt("Sound", 1), 1);
    // The fallback is a working store: the setting changes for as long as the object lives.
    store->setInt("Sound", 0);
    EXPECT_EQ(store->getInt("Sound", 1), 0);
    EXPECT_EQ(readFile(dir_ / "plainfile"), "x");
}

TEST_F(SqliteSettings, MissingFolderFallsBackToMemory) {
    SqliteSettingsStore::OpenReport report;
    auto store = SqliteSettingsStore::open(dir_ / "no" / "such" / "folder" / "settings.db", &report);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(report.outcome, Outcome::InMemory);
    EXPECT_EQ(log_.errors().size(), 1u) << log_.allErrors();
    // open does not create the folders that lead to the file.
    EXPECT_FALSE(fs::exists(dir_ / "no"));
}

TEST_F(SqliteSettings, EmptyPathFallsBackToMemory) {
    SqliteSettingsStore::OpenReport report;
    // SQLite itself would open an empty name as a temporary database and report success, so the
    // loss of the settings would go unnoticed.
    auto store = SqliteSettingsStore::open(fs::path(), &report);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(report.outcome, Outcome::InMemory);
    EXPECT_EQ(log_.errors().size(), 1u) << log_.allErrors();
}

TEST_F(SqliteSettings, AFolderInPlaceOfTheFileIsLeftAlone) {
    // This makes settings.db itself a folder, and one with something in it.
    fs::create_directories(file() / "inside");
    auto store = open(Outcome::InMemory);
    EXPECT_TRUE(fs::is_directory(file() / "inside"));
    EXPECT_TRUE(filesStartingWith("settings.db.corrupt").empty());
    EXPECT_EQ(log_.errorsWith({"not a regular file"}), 1) << log_.allErrors();
}

// File permissions do not bind root: these run as an unprivileged user.
TEST_F(SqliteSettings, ReadOnlyFileIsReadButNotMovedOrChanged) {
    // The helper returns a reason when the body could not be run and an empty string otherwise,
    // and that reason becomes the skip message. An ASSERT inside the lambda ends the lambda only.
    const std::string notRun = sdtest::runUnprivileged(dir_.path(), [&] {
        {
            auto store = open(Outcome::Created);
            store->setInt("Coin", 9);
        }
        ASSERT_EQ(::chmod(file().c_str(), 0444), 0);
        // InMemory describes where changes go and not where values come from: the 9 is still read
        // from the file, and the 10 lives in memory.
        auto store = open(Outcome::InMemory);
        EXPECT_EQ(store->getInt("Coin", 0), 9);
        store->setInt("Coin", 10);
        EXPECT_EQ(store->getInt("Coin", 0), 10);
        EXPECT_EQ(log_.errorsWith({"read-only"}), 1) << log_.allErrors();
        EXPECT_TRUE(filesStartingWith("settings.db.corrupt").empty());
    });
    if (!notRun.empty()) GTEST_SKIP() << notRun;
}

// A permission problem is no corruption: the file is left for its owner.
TEST_F(SqliteSettings, UnreadableFileIsLeftAlone) {
    const std::string notRun = sdtest::runUnprivileged(dir_.path(), [&] {
        {
            auto store = open(Outcome::Created);
            store->setInt("Coin", 9);
        }
        // The bytes are taken while the file can still be read, and compared once the permission
        // is restored.
        const std::string bytes = readFile(file());
        ASSERT_EQ(::chmod(file().c_str(), 0), 0);
        auto store = open(Outcome::InMemory);
        EXPECT_NE(report_.problem.find("cannot be read (Permission denied)"), std::string::npos) << report_.problem;
        EXPECT_EQ(log_.errorsWith({"settings:", "cannot be read", "left as it is"}), 1) << log_.allErrors();
        EXPECT_TRUE(filesStartingWith("settings.db.corrupt").empty());
        ASSERT_EQ(::chmod(file().c_str(), 0644), 0);
        EXPECT_EQ(readFile(file()), bytes);
    });
    if (!notRun.empty()) GTEST_SKIP() << notRun;
}

// A folder that cannot be written cannot hold the journal: the file is
// still read, and the line says writes will not last.
TEST_F(SqliteSettings, FileInAReadOnlyFolderIsRead) {
    const std::string notRun = sdtest::runUnprivileged(dir_.path(), [&] {
        {
            auto store = open(Outcome::Created);
            store->setInt("Coin", 9);
            store->setString("名字", "新");
        }
        // Without write permission on the folder no file can be created in it, so SQLite cannot
        // make the side files that WAL mode uses.
        ASSERT_EQ(::chmod(dir_.path().c_str(), 0555), 0);
        auto store = open(Outcome::InMemory);
        EXPECT_EQ(store->getInt("Coin", 0), 9);
        EXPECT_EQ(store->getString("名字", ""), "新");
        EXPECT_EQ(log_.errorsWith({"can be read but not written here", "changes will not be kept"}), 1)
            << log_.allErrors();
        // Restored because files cannot be removed from a folder that may not be written.
        ASSERT_EQ(::chmod(dir_.path().c_str(), 0755), 0);
        EXPECT_TRUE(filesStartingWith("settings.db.corrupt").empty());
    });
    if (!notRun.empty()) GTEST_SKIP() << notRun;
}

// Only what is bad is set aside: every good row of a file that fails its
// checks moves into the new file, and each dropped row is named.
TEST_F(SqliteSettings, GoodRowsOfAFileThatFailsItsChecksAreKept) {
    // spoil is SQL run on a valid file with three settings, and problem must appear in the report.
    // The first case drops a row, the second keeps all rows and has no line to look for.
    struct Case {
        const char* what;
        const char* spoil;
        const char* problem;
        const char* dropped;  // an error line naming what was dropped, or ""
    } cases[] = {
        {"a row whose kind breaks the check",
         "PRAGMA ignore_check_constraints=ON; INSERT INTO prefs VALUES('bad', 'blob', 1)", "integrity check",
         "ignored the stored value of key \"bad\": unknown kind"},
        {"an extra table", "CREATE TABLE other(x); INSERT INTO other VALUES(1)", "another schema (", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, so what the previous case left is removed; otherwise the
        // open below would not report Created.
        for (const auto& entry : fs::directory_iterator(dir_.path())) fs::remove_all(entry.path());
        {
            auto store = open(Outcome::Created);
            store->setInt("Coin", 7);
            store->setString("名字", "新");
            store->setFloat("lastx", 2.5f);
        }
        {
            RawDb raw(file());
            raw.mustExec(c.spoil);
        }
        log_.clear();
        auto store = open(Outcome::Recovered);
        EXPECT_NE(report_.problem.find(c.problem), std::string::npos) << report_.problem;
        // The three settings written above are counted, and the row 'bad' is not.
        EXPECT_EQ(log_.errorsWith({"moved it aside to", "kept the 3 good settings"}), 1) << log_.allErrors();
        if (c.dropped[0]) {
            EXPECT_EQ(log_.errorsWith({c.dropped}), 1) << log_.allErrors();
        }
        store.reset();
        // Opened again to show that the rescued rows are in the new file and not just in the
        // memory of the store that rescued them.
        auto again = open(Outcome::Opened);
        EXPECT_EQ(again->getInt("Coin", 0), 7);
        EXPECT_EQ(again->getString("名字", ""), "新");
        EXPECT_EQ(again->getFloat("lastx", 0), 2.5f);
        EXPECT_FALSE(again->hasKey("bad"));
        EXPECT_TRUE(fs::exists(report_.movedTo.empty() ? file() : report_.movedTo));
    }
}

// Another program holding the file exclusively (a second copy of the game)
// is no reason to move the file aside.
TEST_F(SqliteSettings, FileLockedByAnotherProgramIsLeftAlone) {
    {
        auto store = open(Outcome::Created);
        store->setInt("Coin", 3);
    }
    RawDb other(file());
    // In WAL mode an exclusive transaction alone still lets others read. This mode shuts them out,
    // and it has to be set before the connection first touches the database.
    other.mustExec("PRAGMA locking_mode=EXCLUSIVE");
    other.mustExec("BEGIN EXCLUSIVE");
    other.mustExec("UPDATE prefs SET value = 4");
    log_.clear();
    auto store = open(Outcome::InMemory);
    EXPECT_EQ(log_.errors().size(), 1u) << log_.allErrors();
    EXPECT_TRUE(filesStartingWith("settings.db.corrupt").empty());
    other.mustExec("COMMIT");
}

// Another program holding the write lock never stalls the game: writes
// return at once, wait in order, and land once the lock is free.
TEST_F(SqliteSettings, WritesWaitInOrderWhileAnotherProgramHoldsTheLock) {
    auto store = open(Outcome::Created);
    store->setInt("Coin", 1);
    flushed(*store);
    // Valid until store.reset() below. It gives access to flush() and the counters of waiting and
    // failed writes.
    auto* sqlite = dynamic_cast<SqliteSettingsStore*>(store.get());
    {
        RawDb other(file());
        other.mustExec("BEGIN IMMEDIATE");  // holds the write lock
        // The order of these calls decides the result. deleteAll must remove Coin but not the
        // later Player1Score and Level, and Level must end as 5 and not 4.
        store->setInt("Coin", 2);
        store->deleteKey("Coin2");
        store->deleteAll();
        store->setString("Player1Score", "x");
        store->setInt("Level", 4);
        store->setInt("Level", 5);
        EXPECT_EQ(store->getString("Player1Score", ""), "x") << "the game sees its writes at once";
        EXPECT_FALSE(store->hasKey("Coin"));
        // The lock is not released within this time, so flush() must give up and say so instead of
        // waiting on.
        EXPECT_FALSE(sqlite->flush(std::chrono::milliseconds(300)));
        EXPECT_GT(sqlite->pendingWrites(), 0u);
        // The connection holding the lock sees the last committed state, so none of the waiting
        // changes has reached the file.
        EXPECT_EQ(other.rows("SELECT key, value FROM prefs"), std::vector<std::string>{"Coin|1"});
        other.mustExec("ROLLBACK");
    }
    // With the lock gone the waiting writes go through, and none was given up in the meantime.
    EXPECT_TRUE(sqlite->flush());
    EXPECT_EQ(sqlite->failedWrites(), 0u);
    EXPECT_TRUE(log_.errors().empty()) << log_.allErrors();
    store.reset();
    auto again = open(Outcome::Opened);
    EXPECT_FALSE(again->hasKey("Coin"));
    EXPECT_EQ(again->getString("Player1Score", ""), "x");
    EXPECT_EQ(again->getInt("Level", 0), 5);
}

// A lock held past the end of the game costs only the waiting writes, with
// a line saying so; the end waits a bounded time.
TEST_F(SqliteSettings, ALockHeldToTheEndLosesOnlyTheWaitingWrites) {
    auto store = open(Outcome::Created);
    store->setInt("Coin", 1);
    flushed(*store);
    RawDb other(file());
    other.mustExec("BEGIN IMMEDIATE");
    store->setInt("Coin", 2);
    store->setInt("Level", 3);
    // The other connection still holds the lock here, so closing has to give up on the two waiting
    // changes, Coin and Level, and return.
    store.reset();
    EXPECT_EQ(log_.errorsWith({"stayed locked by another program", "2 changes could not be written"}), 1)
        << log_.allErrors();
    other.mustExec("ROLLBACK");
    // The flushed value is intact, and neither waiting change was written in part.
    EXPECT_EQ(other.rows("SELECT key, value FROM prefs"), std::vector<std::string>{"Coin|1"});
}

// Random operations on both stores give the same answers, also after the
// SQLite file is reopened.
TEST_F(SqliteSettings, AgreesWithTheMemoryStore) {
    // With few keys, random steps often hit one that already has a value of another kind.
    const std::vector<std::string> keys = {"a", "b", "Coin", "分数", "it's", "", "x\"y", "lastx"};
    MemorySettingsStore memory;
    auto sqlite = open(Outcome::Created);
    // The seed is fixed, so a failing step fails again at the same place.
    std::mt19937 rng(1234);
    // Asks for each key as all three kinds, so the stores must agree on the kind as well as the
    // value. A failed ASSERT leaves the lambda only, and the loop goes on.
    auto compare = [&](int step) {
        for (const std::string& key : keys) {
            ASSERT_EQ(sqlite->hasKey(key), memory.hasKey(key)) << key << " at step " << step;
            ASSERT_EQ(sqlite->getInt(key, -77), memory.getInt(key, -77)) << key << " at step " << step;
            ASSERT_EQ(sqlite->getFloat(key, -7.5f), memory.getFloat(key, -7.5f)) << key << " at step " << step;
            ASSERT_EQ(sqlite->getString(key, "def"), memory.getString(key, "def")) << key << " at step " << step;
        }
    };
    for (int step = 0; step < 3000; ++step) {
        const std::string& key = keys[rng() % keys.size()];
        // Out of ten numbers three set an int, two a float, two a text and two delete a key. The
        // last leads to deleteAll one time in twenty, about 15 times in 3000 steps; otherwise that
        // step changes nothing.
        switch (rng() % 10) {
            case 0:
            case 1:
            case 2: {
                int v = int(rng());
                memory.setInt(key, v);
                sqlite->setInt(key, v);
                break;
            }
            case 3:
            case 4: {
                // The remainder is made an int before 10000 is subtracted, since an unsigned
                // result would wrap. The values run from -156.25 to 156.25 in steps of 1/64, which
                // a float holds exactly.
                float v = float(int(rng() % 20001) - 10000) / 64.0f;
                memory.setFloat(key, v);
                sqlite->setFloat(key, v);
                break;
            }
            case 5:
            case 6: {
                std::string v = "值" + std::to_string(rng() % 1000);
                memory.setString(key, v);
                sqlite->setString(key, v);
                break;
            }
            case 7:
            case 8:
                memory.deleteKey(key);
                sqlite->deleteKey(key);
                break;
            default:
                if (rng() % 20 == 0) {
                    memory.deleteAll();
                    sqlite->deleteAll();
                }
        }
        compare(step);
        // True at steps 499, 999 and so on up to 2999, six times in all. The store is closed
        // before it is opened again, and the memory store runs on as the reference.
        if (step % 500 == 499) {
            sqlite.reset();
            sqlite = open(Outcome::Opened);
            compare(step);
        }
    }
    EXPECT_TRUE(log_.errors().empty()) << log_.allErrors();
}

}  // namespace
