#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The stored settings in one SQLite 3 file, with the schema
//   CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY,
//     kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL)
// where an int is stored as an INTEGER, a float as a REAL and a text as TEXT.
//
// Durability: WAL journal with synchronous=NORMAL; every set/delete is one
// autocommit statement, that is one transaction, committed before the call
// returns. A commit in WAL mode has been handed to the operating system when
// it returns, so every completed write survives the process being killed at
// any moment; only an operating-system crash or power loss may lose the last
// commits (never corrupting the file), which is what NORMAL trades for speed.
//
// Reads are served from a copy loaded at open: this object must be the only
// writer of the file. A write that cannot reach the file (disk full, file
// made read-only, locked by another process for longer than 250 ms) logs an
// error line and still changes the copy, so the running game sees what it
// wrote; the change is lost when the game ends.
class SqliteSettingsStore final : public SettingsStore {
public:
    enum class Outcome {
        Opened,     // an existing file, read as it was
        Created,    // no file (or an empty one): a new empty store
        Recovered,  // the file was unusable and moved aside; a new empty store
        InMemory,   // no file could be used: a memory store, nothing is kept
    };
    struct OpenReport {
        Outcome outcome = Outcome::Opened;
        // What was wrong (empty for Opened and Created).
        std::string problem;
        // Where the unusable file was moved (empty when nothing was moved).
        std::filesystem::path movedTo;
    };

    // Opens the store in `path`, creating the file when absent. Never fails
    // and never returns null: a file that is not a database, fails SQLite's
    // integrity check, has another schema or cannot be read is moved aside to
    // `<path>.corrupt-<unix-seconds>` (with its -wal, -shm and -journal files;
    // `.1`, `.2`... are added if that name is taken) with an error line, and
    // a new empty file is used. When no file can be used (folder missing or
    // unwritable, file read-only, locked), an error line is logged and a
    // MemorySettingsStore is returned, holding whatever could be read.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& path, OpenReport* report = nullptr);

    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    int getInt(std::string_view key, int def) const override;
    float getFloat(std::string_view key, float def) const override;
    std::string getString(std::string_view key, std::string_view def) const override;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

    const std::filesystem::path& path() const { return path_; }
    // Writes since open that did not reach the file.
    std::size_t failedWrites() const { return failedWrites_; }

    // The exact statement that creates the table.
    static constexpr std::string_view kSchema =
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL "
        "CHECK (kind IN ('int','float','text')), value NOT NULL)";

private:
    struct Attempt;  // one try at opening the file (defined in the .cpp)
    static Attempt tryOpen(const std::filesystem::path& path);

    SqliteSettingsStore(std::filesystem::path path, sqlite3* db, MemorySettingsStore::Map values);
    bool prepareStatements(std::string& error);
    void run(sqlite3_stmt* statement, std::string_view key, std::string_view action);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    MemorySettingsStore cache_;
    std::size_t failedWrites_ = 0;
};

}  // namespace engine
