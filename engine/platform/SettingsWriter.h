#pragma once
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/MemorySettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Writes settings changes to their SQLite file on a thread of its own, so a
// slow or locked file never stalls a frame. Changes are queued in the order
// they are made and written in that order, each batch of waiting changes in
// one transaction: whatever the moment the process dies, the file holds a
// prefix of the changes, and every change flush() reported written.
//
// While another program holds the file's write lock the changes wait (and
// more queue behind them) and are written once it is free. When they cannot
// be written at all (disk full, file made read-only) they are dropped with
// an error line; the running game keeps them in its copy.
//
// Error lines are made on the writer's thread but logged on the caller's,
// by the next call (deliverProblems), since the log is not thread-safe.
class SettingsWriter {
public:
    struct Change {
        enum class Kind { Store, Delete, DeleteAll };
        Kind kind = Kind::Store;
        std::string key;
        MemorySettingsStore::Value value;
    };

    // Takes the open connection; false from start() when the statements
    // cannot be prepared (with the problem).
    SettingsWriter(std::filesystem::path path, sqlite3* db);
    ~SettingsWriter();
    SettingsWriter(const SettingsWriter&) = delete;
    SettingsWriter& operator=(const SettingsWriter&) = delete;

    bool start(std::string& error);
    void queue(Change change);
    // Waits until every change queued so far is in the file, at most
    // `patience`; true when they are.
    bool flush(std::chrono::milliseconds patience);
    // Logs the problems the writer met since the last call.
    void deliverProblems();

    std::size_t pendingChanges() const;
    std::size_t failedChanges() const;

    // How long the end of the game waits for a locked file before it gives
    // up on the changes still waiting.
    static constexpr std::chrono::milliseconds kClosingPatience{1000};

    // SQLite's message for a result code, with the code.
    static std::string sqliteMessage(sqlite3* db, int rc);

private:
    enum class Result { Written, Busy, Failed };
    void run();
    Result write(const std::deque<Change>& batch);
    bool step(sqlite3_stmt* statement, const Change& change);
    void note(std::string line);

    const std::filesystem::path path_;
    sqlite3* db_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Change> queue_;
    std::size_t inFlight_ = 0;
    std::size_t failed_ = 0;
    bool closing_ = false;
    std::optional<std::chrono::steady_clock::time_point> giveUpAt_;
    std::vector<std::string> problems_;
    std::thread thread_;
};

}  // namespace engine
