/*
 * Carries settings changes from the calling thread to SQLite through a mutex-guarded queue. The
 * loop in run() swaps out the whole queue, write() puts that batch in one transaction and step()
 * executes one change of it. A batch that meets a lock goes back to the front of the queue; one
 * that fails otherwise is dropped and counted. Once start() has launched the worker, the
 * connection and its statements belong to that thread until the destructor has joined it. Failure
 * texts travel back through problems_.
 */
#include "engine/platform/SettingsWriter.h"

#include <sqlite3.h>

#include <iterator>
#include <type_traits>
#include <variant>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must live until the
// statement has run and its bindings are cleared. The length is passed because a string_view need
// not end in a NUL.
void bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind SQL NULL; the empty text is not NULL.
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), sqlite3_uint64(text.size()), SQLITE_STATIC,
                        SQLITE_UTF8);
}

// Extended codes keep the primary code in their low byte: 517 (SQLITE_BUSY_SNAPSHOT) & 0xff is 5,
// SQLITE_BUSY.
bool busy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

}  // namespace

std::string SettingsWriter::sqliteMessage(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

SettingsWriter::SettingsWriter(std::filesystem::path path, sqlite3* db) : path_(std::move(path)), db_(db) {}

SettingsWriter::~SettingsWriter() {
    if (thread_.joinable()) {
        {
            // Set under the mutex, or the worker could test its wait condition just before the
            // change and then sleep through the notification.
            std::lock_guard lock(mutex_);
            closing_ = true;
            giveUpAt_ = std::chrono::steady_clock::now() + kClosingPatience;
        }
        wake_.notify_all();
        thread_.join();
    }
    deliverProblems();
    // The worker must be joined by now, since it uses these statements. After a failed start()
    // some are still null, which sqlite3_finalize ignores.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close_v2(db_);
}

bool SettingsWriter::start(std::string& error) {
    struct Wanted {
        sqlite3_stmt** statement;
        const char* sql;
    };
    const Wanted wanted[] = {
        {&upsert_,
         "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const Wanted& w : wanted) {
        int rc = sqlite3_prepare_v3(db_, w.sql, -1, SQLITE_PREPARE_PERSISTENT, w.statement, nullptr);
        if (rc != SQLITE_OK) {
            error = "preparing a statement: " + sqliteMessage(db_, rc);
            return false;
        }
    }
    // Last, so the worker never sees a statement that is not prepared.
    thread_ = std::thread([this] { run(); });
    return true;
}

void SettingsWriter::queue(Change change) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(change));
    }
    wake_.notify_one();
}

bool SettingsWriter::flush(std::chrono::milliseconds patience) {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: run() may have swapped it into a batch it is still writing,
    // which inFlight_ counts.
    const bool written = idle_.wait_for(lock, patience, [this] { return queue_.empty() && inFlight_ == 0; });
    lock.unlock();
    deliverProblems();
    return written;
}

void SettingsWriter::deliverProblems() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(mutex_);
        lines.swap(problems_);
    }
    for (const std::string& line : lines) Log::error(line);
}

std::size_t SettingsWriter::pendingChanges() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + inFlight_;
}

std::size_t SettingsWriter::failedChanges() const {
    std::lock_guard lock(mutex_);
    return failed_;
}

// Takes mutex_, which is not recursive, so run() may call write() only while it does not hold the
// lock.
void SettingsWriter::note(std::string line) {
    std::lock_guard lock(mutex_);
    problems_.push_back(std::move(line));
}

void SettingsWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return closing_ || !queue_.empty(); });
        // Closing with changes left does not end the loop; only closing with an empty queue gets
        // here.
        if (queue_.empty()) break;
        // Taken in one swap: the game never waits while a long batch is copied.
        std::deque<Change> batch;
        batch.swap(queue_);
        inFlight_ = batch.size();
        lock.unlock();
        const Result result = write(batch);
        lock.lock();
        inFlight_ = 0;
        if (result == Result::Busy) {
            // giveUpAt_ is set only by the destructor; until then a locked file is retried without
            // limit.
            if (giveUpAt_ && std::chrono::steady_clock::now() >= *giveUpAt_) {
                failed_ += batch.size() + queue_.size();
                problems_.push_back("settings: " + path_.string() + " stayed locked by another program; " +
                                    std::to_string(batch.size() + queue_.size()) +
                                    " changes could not be written and are lost");
                queue_.clear();
                break;
            }
            // Still first in line: later changes wait behind them.
            batch.insert(batch.end(), std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
            // With A and B in the batch and C queued meanwhile, the queue becomes A, B, C. The
            // lock has been held since inFlight_ became 0, so flush() cannot see both empty in
            // between.
            queue_.swap(batch);
            continue;
        }
        // One bad change costs its whole batch: if the third of five fails, failed_ grows by 5.
        if (result == Result::Failed) failed_ += batch.size();
        if (queue_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

SettingsWriter::Result SettingsWriter::write(const std::deque<Change>& batch) {
    // BEGIN IMMEDIATE takes the write lock up front (waiting the busy
    // timeout), so a locked file is found before anything is changed.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (busy(rc)) return Result::Busy;
    if (rc != SQLITE_OK) {
        note("settings: could not write " + std::to_string(batch.size()) + " changes to " + path_.string() + ": " +
             sqliteMessage(db_, rc) + "; they are kept for this run only");
        return Result::Failed;
    }
    for (const Change& change : batch) {
        sqlite3_stmt* statement = change.kind == Change::Kind::Store    ? upsert_
                                  : change.kind == Change::Kind::Delete ? delete_
                                                                        : deleteAll_;
        if (!step(statement, change)) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return Result::Failed;
        }
    }
    rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return Result::Written;
    // Read before the ROLLBACK, which would replace the connection's message.
    const std::string problem = sqliteMessage(db_, rc);
    // A COMMIT that fails as busy leaves the transaction open, and the next BEGIN would then be
    // refused.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    if (busy(rc)) return Result::Busy;
    note("settings: could not write " + std::to_string(batch.size()) + " changes to " + path_.string() + ": " +
         problem + "; they are kept for this run only");
    return Result::Failed;
}

bool SettingsWriter::step(sqlite3_stmt* statement, const Change& change) {
    if (change.kind != Change::Kind::DeleteAll) bindText(statement, 1, change.key);
    if (change.kind == Change::Kind::Store) {
        std::visit(
            [statement](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>) {
                    sqlite3_bind_text(statement, 2, "int", -1, SQLITE_STATIC);
                    sqlite3_bind_int(statement, 3, v);
                } else if constexpr (std::is_same_v<V, float>) {
                    sqlite3_bind_text(statement, 2, "float", -1, SQLITE_STATIC);
                    sqlite3_bind_double(statement, 3, double(v));
                } else {
                    sqlite3_bind_text(statement, 2, "text", -1, SQLITE_STATIC);
                    bindText(statement, 3, v);
                }
            },
            change.value);
    }
    // None of the statements returns rows, so SQLITE_DONE is the one good result. The reset must
    // come before the next bind, and clearing drops the pointers into `change`.
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    const char* action = change.kind == Change::Kind::Store ? "store key " : change.kind == Change::Kind::Delete ? "delete key " : "delete every key";
    note("settings: could not " + std::string(action) +
         (change.kind == Change::Kind::DeleteAll ? std::string() : quotedForLog(change.key)) + " in " + path_.string() +
         ": " + sqliteMessage(db_, rc) + "; the changes written with it are kept for this run only");
    return false;
}

}  // namespace engine
