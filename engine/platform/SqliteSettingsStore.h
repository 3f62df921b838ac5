#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/SettingsWriter.h"

struct sqlite3;

namespace engine {

// The stored settings in one SQLite 3 file, with the schema
//   CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY,
//     kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL)
// where an int is stored as an INTEGER, a float as a REAL and a text as TEXT.
//
// Durability: WAL journal with synchronous=NORMAL. A set/delete changes the
// copy the game reads at once and is queued for a writer thread
// (SettingsWriter), which writes the changes in order, those waiting
// together in one transaction, so no frame ever waits on the file. A commit
// in WAL mode has been handed to the operating system when it returns: every
// change flush() reported written survives the process being killed at any
// moment, and the file always holds a prefix of the changes made; only an
// operating-system crash or power loss may lose the last commits (never
// corrupting the file), which is what NORMAL trades for speed.
//
// Reads are served from the copy loaded at open: this object must be the
// only writer of the file. While another process holds the file locked,
// changes wait and are written once it is free (at the end of the game for
// at most a second). A change that cannot reach the file (disk full, file
// made read-only) logs an error line and stays in the copy, so the running
// game sees what it wrote; it is lost when the game ends.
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
    // integrity check or has another schema is moved aside to
    // `<path>.corrupt-<unix-seconds>` (with its -wal, -shm and -journal files;
    // `.1`, `.2`... are added if that name is taken) with an error line, and
    // a new file is used, holding every good row the old one still gave up
    // (each dropped row is named in an error line). When no file can be used
    // (folder missing or unwritable, file read-only, unreadable or locked), an
    // error line is logged, the file is left as it is, and a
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
    // Waits until every change made so far is in the file, at most
    // `patience`; true when they are (a change is "done" from then on).
    bool flush(std::chrono::milliseconds patience = std::chrono::milliseconds(2000));
    // Changes made but not in the file yet.
    std::size_t pendingWrites() const;
    // Changes since open that could not reach the file.
    std::size_t failedWrites() const;

    // The exact statement that creates the table.
    static constexpr std::string_view kSchema =
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL "
        "CHECK (kind IN ('int','float','text')), value NOT NULL)";

private:
    struct Attempt;  // one try at opening the file (defined in the .cpp)
    static Attempt tryOpen(const std::filesystem::path& path);

    SqliteSettingsStore(std::filesystem::path path, sqlite3* db, MemorySettingsStore::Map values);
    // Writes salvaged values into a new file.
    void restore(const MemorySettingsStore::Map& values);
    void queue(SettingsWriter::Change::Kind kind, std::string_view key, MemorySettingsStore::Value value);

    std::filesystem::path path_;
    std::unique_ptr<SettingsWriter> writer_;
    MemorySettingsStore cache_;
};

}  // namespace engine
