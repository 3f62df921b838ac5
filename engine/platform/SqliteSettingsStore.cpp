/*
 * Serves settings from a copy in memory and keeps that copy in a SQLite file. open() has tryOpen()
 * check the file and load its rows, after which the connection passes to a SettingsWriter; from
 * then on getters read only cache_, while setters change cache_ and then queue the same change for
 * the writer. A damaged or foreign file is moved aside and its readable rows go into a new one. A
 * file that merely cannot be used now stays in place, and a memory-only store takes over with
 * whatever values could be read.
 */
#include "engine/platform/SqliteSettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/platform/SettingsWriter.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Bounds each wait for a lock, both on the thread that opens the store and later in the writer,
// which inherits the connection.
constexpr int kBusyTimeoutMs = 250;
// SQLite builds the names of its WAL, shared-memory and rollback journal files by adding these to
// the database name, so they must move together with it.
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// What an open attempt found.
enum class Verdict {
    Ok,
    Unusable,  // the file is not a usable settings store: move it aside
    Failed,    // the file may be fine but cannot be used now: leave it alone
};

// `problem` is a predicate without a subject, such as "is read-only", because open() puts it after
// the file name or after "it".
struct Check {
    Verdict verdict = Verdict::Ok;
    std::string problem;
};

// Masks off the extended part: 267 (SQLITE_CORRUPT_VTAB) & 0xff is 11, SQLITE_CORRUPT. Only these
// two codes condemn a file; a lock or an I/O error must not, since the verdict leads to the file
// being moved away.
bool isCorruption(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string sqliteMessage(sqlite3* db, int rc) { return SettingsWriter::sqliteMessage(db, rc); }

// Call it before anything else uses `db`, as the message comes from the connection's latest error.
// Code 26 during the integrity check gives "is not a usable database (integrity check: file is not
// a database (code 26))".
Check fromCode(sqlite3* db, int rc, std::string_view during) {
    Check check;
    check.verdict = isCorruption(rc) ? Verdict::Unusable : Verdict::Failed;
    check.problem = isCorruption(rc) ? "is not a usable database" : "is not accessible";
    check.problem += " (";
    check.problem += during;
    check.problem += ": " + sqliteMessage(db, rc) + ")";
    return check;
}

using Row = std::vector<std::optional<std::string>>;

// Runs `sql` and collects every row as texts (NULL as nullopt).
int query(sqlite3* db, const char* sql, std::vector<Row>& rows) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    StatementPtr statement(raw);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        Row row;
        int columns = sqlite3_column_count(raw);
        for (int i = 0; i < columns; ++i) {
            // The text is fetched before its byte count, because the fetch may convert the value
            // and so change its length. Integers arrive as digits, which lets verify() compare
            // whole rows with string literals.
            const unsigned char* text = sqlite3_column_text(raw, i);
            if (text) {
                row.emplace_back(std::string(reinterpret_cast<const char*>(text), size_t(sqlite3_column_bytes(raw, i))));
            } else {
                row.emplace_back(std::nullopt);
            }
        }
        rows.push_back(std::move(row));
    }
    // On an error the rows read before it stay in `rows`, so callers look at the code first.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool present(const fs::path& path) {
    std::error_code ec;
    // Does not follow links, so a dangling symbolic link still counts as occupying its name.
    fs::file_status status = fs::symlink_status(path, ec);
    return status.type() != fs::file_type::not_found && status.type() != fs::file_type::none;
}

bool anySideFile(const fs::path& path) {
    for (const char* suffix : kSideSuffixes) {
        if (present(path.string() + suffix)) return true;
    }
    return false;
}

// The file exists but this process may not read it.
bool unreadable(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return false;
    }
    // Other errors, such as a missing file, answer false, and the caller then reports SQLite's own
    // code instead.
    return errno == EACCES || errno == EPERM;
}

// Moves `path` and its side files to `<path>.corrupt-<unix-seconds>[.n]`.
// Returns the new name of the main file, or nullopt with `error` when the
// files could not all be moved (a side file that cannot be moved is removed,
// so a new database never picks up an old journal).
std::optional<fs::path> moveAside(const fs::path& path, std::string& error) {
    const std::string base = path.string() + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string target;
    // A name is free only when none of its side names exists either, because rename() would
    // silently replace a file there. The candidates run from the base name through ".1" up to
    // ".999", for several moves within one second.
    for (int n = 0; n < 1000 && target.empty(); ++n) {
        std::string candidate = n == 0 ? base : base + "." + std::to_string(n);
        bool taken = present(candidate);
        for (const char* suffix : kSideSuffixes) taken = taken || present(candidate + suffix);
        if (!taken) target = std::move(candidate);
    }
    if (target.empty()) {
        error = "no free name beside " + base;
        return std::nullopt;
    }
    std::error_code ec;
    // The main file may be absent: tryOpen() also calls this for journal files left without a
    // database. It goes first, so a refused rename leaves everything where it was.
    if (present(path)) {
        fs::rename(path, target, ec);
        if (ec) {
            error = "cannot rename it: " + ec.message();
            return std::nullopt;
        }
    }
    for (const char* suffix : kSideSuffixes) {
        const std::string side = path.string() + suffix;
        if (!present(side)) continue;
        // The side file keeps its suffix behind the new name, so SQLite still recognises it as
        // part of the moved database.
        fs::rename(side, target + suffix, ec);
        if (!ec) continue;
        // Kept apart from `ec`, so that the message below can still give the reason the rename
        // failed.
        std::error_code removeError;
        fs::remove(side, removeError);
        if (removeError) {
            error = "cannot move or remove " + side + ": " + ec.message();
            return std::nullopt;
        }
    }
    return fs::path(target);
}

// Integrity check and schema check. `empty` is set when the file holds no
// schema at all (new or zero-length), which is fine.
Check verify(sqlite3* db, bool& empty) {
    std::vector<Row> rows;
    int rc = query(db, "PRAGMA integrity_check", rows);
    if (rc != SQLITE_OK) return fromCode(db, rc, "integrity check");
    // A sound database answers with the single row "ok"; otherwise the rows describe the damage. A
    // NULL compares unequal to "ok" and so fails too.
    if (rows.empty() || rows[0].empty() || rows[0][0] != "ok") {
        std::string first = !rows.empty() && !rows[0].empty() && rows[0][0] ? *rows[0][0] : "no answer";
        if (first.size() > 200) first.resize(200);
        return {Verdict::Unusable, "fails the integrity check (" + first + ")"};
    }

    rows.clear();
    rc = query(db, "SELECT type, name FROM sqlite_schema ORDER BY name", rows);
    if (rc != SQLITE_OK) return fromCode(db, rc, "reading the schema");
    empty = rows.empty();
    if (empty) return {};
    // The index is the one SQLite makes itself for a primary key that is not an INTEGER. The match
    // is exact and in name order: one more object, even the sqlite_stat1 table that ANALYZE
    // creates, makes the file Unusable. A change to the schema must be repeated here and in the
    // columns below, or existing files would be moved aside.
    const std::vector<Row> expectedObjects = {{"table", "prefs"}, {"index", "sqlite_autoindex_prefs_1"}};
    std::string objects;
    for (const Row& row : rows) {
        if (!objects.empty()) objects += ", ";
        objects += row[0].value_or("?") + " " + row[1].value_or("?");
    }
    if (rows != expectedObjects) return {Verdict::Unusable, "has another schema (" + objects + ")"};

    rows.clear();
    // `key` is expected with notnull 0, since SQLite does not imply NOT NULL for a TEXT primary
    // key. `value` has no declared type, so SQLite stores each value in the form it was bound.
    rc = query(db, "PRAGMA table_info(prefs)", rows);
    if (rc != SQLITE_OK) return fromCode(db, rc, "reading the table");
    // cid, name, type, notnull, dflt_value, pk
    const std::vector<Row> expectedColumns = {
        {"0", "key", "TEXT", "0", std::nullopt, "1"},
        {"1", "kind", "TEXT", "1", std::nullopt, "0"},
        {"2", "value", "", "1", std::nullopt, "0"},
    };
    if (rows != expectedColumns) return {Verdict::Unusable, "has another schema (the columns of table prefs differ)"};
    return {};
}

// Reads every row; rows that do not hold a value this store writes are
// skipped with an error line (and stay in the file until overwritten).
Check loadRows(sqlite3* db, const fs::path& path, MemorySettingsStore::Map& out) {
    // Steps through the rows itself instead of using query(), which turns everything into text and
    // would hide the storage class checked below.
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &raw, nullptr);
    StatementPtr statement(raw);
    if (rc != SQLITE_OK) return fromCode(db, rc, "reading the values");
    auto text = [raw](int column) {
        const unsigned char* p = sqlite3_column_text(raw, column);
        return std::string(reinterpret_cast<const char*>(p ? p : reinterpret_cast<const unsigned char*>("")),
                           size_t(sqlite3_column_bytes(raw, column)));
    };
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        // A TEXT column can still hold NULL or a blob, neither of which can serve as a key here.
        if (sqlite3_column_type(raw, 0) != SQLITE_TEXT) {
            Log::error("settings: " + path.string() + ": ignored a stored row whose key is not a text");
            continue;
        }
        std::string key = text(0);
        // A kind that is not a text becomes empty and so ends up as "unknown kind".
        std::string kind = sqlite3_column_type(raw, 1) == SQLITE_TEXT ? text(1) : std::string();
        // Asked before text(2) can run, because the reported type is undefined once a column has
        // been converted.
        int type = sqlite3_column_type(raw, 2);
        std::optional<MemorySettingsStore::Value> value;
        std::string why;
        if (kind == "int") {
            if (type == SQLITE_INTEGER) {
                sqlite3_int64 v = sqlite3_column_int64(raw, 2);
                // 2147483647 is accepted, 2147483648 is refused; the cast alone would turn the
                // latter into a different number.
                if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
                    value = int(v);
                } else {
                    why = "the integer is outside the 32-bit range";
                }
            } else {
                why = "kind int but the value is not an integer";
            }
        } else if (kind == "float") {
            // Integers are accepted too, so a plain 2 stored by another tool reads as 2.0.
            if (type == SQLITE_FLOAT || type == SQLITE_INTEGER) {
                double v = sqlite3_column_double(raw, 2);
                // Converting a finite double beyond the float range, such as 1e39, is undefined
                // behaviour in C++. Infinity has a float counterpart and passes.
                if (std::isfinite(v) && std::fabs(v) > double(FLT_MAX)) {
                    why = "the number is outside the 32-bit float range";
                } else {
                    value = float(v);
                }
            } else {
                why = "kind float but the value is not a number";
            }
        } else if (kind == "text") {
            if (type == SQLITE_TEXT) {
                value = text(2);
            } else {
                why = "kind text but the value is not a text";
            }
        } else {
            why = "unknown kind";
        }
        // A bad row costs only itself; the loop goes on and the result can still be Ok.
        if (!value) {
            Log::error("settings: " + path.string() + ": ignored the stored value of key " + quotedForLog(key) + ": " + why);
            continue;
        }
        out.insert_or_assign(std::move(key), std::move(*value));
    }
    // Rows read before the error remain in `out`, which tryOpen() relies on when it salvages a
    // damaged file.
    if (rc != SQLITE_DONE) return fromCode(db, rc, "reading the values");
    return {};
}

Check unreadableCheck() {
    return {Verdict::Failed, std::string("cannot be read (") + std::strerror(EACCES) + "); it is left as it is"};
}

// Reads a file without writing anything beside it. In a folder that cannot
// be written the WAL index cannot be made, so the file is opened as
// immutable, which is safe only while no WAL file holds commits of its own.
std::optional<MemorySettingsStore::Map> readWithoutWriting(const fs::path& path) {
    const bool wal = present(path.string() + "-wal");
    // mode=ro lets SQLite read the commits in the WAL; immutable=1 skips locking and journals
    // altogether. Both are understood only because SQLITE_OPEN_URI is passed below.
    const std::string uri = "file:" + path.string() + (wal ? "?mode=ro" : "?immutable=1");
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) return std::nullopt;
    bool empty = false;
    // This is a new connection with its own view of the file, so nothing learned from the failed
    // one is reused. An empty file yields an empty map, not nullopt.
    if (verify(db.get(), empty).verdict != Verdict::Ok) return std::nullopt;
    MemorySettingsStore::Map values;
    if (!empty && loadRows(db.get(), path, values).verdict != Verdict::Ok) return std::nullopt;
    return values;
}

}  // namespace

// Result of one tryOpen(). `store` is set only with Ok; open() uses `readValues` only after Failed
// and `salvaged` only after Unusable.
struct SqliteSettingsStore::Attempt {
    std::unique_ptr<SqliteSettingsStore> store;
    Verdict verdict = Verdict::Failed;
    std::string problem;
    bool created = false;
    // Values read from a file that cannot be written.
    std::optional<MemorySettingsStore::Map> readValues;
    // The good rows of a file that is to be moved aside.
    std::optional<MemorySettingsStore::Map> salvaged;
};

// The order matters: the file is examined, verified and loaded before the journal mode or schema
// is touched, so an existing database is not altered until it has been recognised as a settings
// store.
SqliteSettingsStore::Attempt SqliteSettingsStore::tryOpen(const fs::path& path) {
    Attempt attempt;
    // Moves `attempt` out, so it must be the last use, and any values to hand back must be stored
    // in it beforehand.
    auto fail = [&attempt](Check check) -> Attempt {
        attempt.verdict = check.verdict;
        attempt.problem = std::move(check.problem);
        return std::move(attempt);
    };

    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    // `none` means the status call itself failed, for instance in a folder that may not be
    // searched; a missing file gives not_found and goes on.
    if (status.type() == fs::file_type::none) {
        return fail({Verdict::Failed, "cannot be examined (" + ec.message() + ")"});
    }
    const bool existed = status.type() != fs::file_type::not_found;
    // status() follows links, so a link to a regular file is accepted while a directory or a
    // device is refused.
    if (existed && status.type() != fs::file_type::regular) {
        return fail({Verdict::Failed, "is not a regular file"});
    }
    if (!existed && anySideFile(path)) {
        // Journal files without their database would be replayed into a new
        // one: keep them, out of the way.
        std::string error;
        std::optional<fs::path> moved = moveAside(path, error);
        if (!moved) return fail({Verdict::Failed, "has leftover journal files that cannot be moved (" + error + ")"});
        Log::error("settings: " + path.string() + " is missing but its journal files were there; moved them aside to " +
                   moved->string() + "-*");
    }

    sqlite3* raw = nullptr;
    // NOMUTEX leaves out SQLite's own locking of the connection, so only one thread may use it at
    // a time: this one until start() succeeds, then the writer's. READWRITE quietly falls back to
    // read-only for a write-protected file, which is tested further down.
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually returns a handle even when opening fails; owning it first keeps the message
    // readable and still closes it.
    DbPtr db(raw);
    if (rc != SQLITE_OK) {
        // A permission problem is no corruption: the file stays as it is.
        if (existed && unreadable(path)) return fail(unreadableCheck());
        return fail(fromCode(db.get(), rc, "opening"));
    }
    sqlite3_extended_result_codes(db.get(), 1);
    // Until the file is known to be good, closing must not checkpoint (write)
    // anything into it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Refuses SQL features that could damage the file on purpose, such as writing directly to the
    // schema table.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_busy_timeout(db.get(), kBusyTimeoutMs);

    bool empty = false;
    // SQLite reads the file lazily, so a file that is no database normally shows up here and not
    // when it is opened.
    if (Check check = verify(db.get(), empty); check.verdict != Verdict::Ok) {
        if (check.verdict == Verdict::Unusable) {
            // What can still be read goes into the new file.
            attempt.salvaged.emplace();
            // The result is ignored on purpose: reading may stop at the damage, and the rows
            // before it are still worth keeping. If the query does not fit the foreign schema, the
            // map stays empty.
            loadRows(db.get(), path, *attempt.salvaged);
            return fail(std::move(check));
        }
        if (existed && unreadable(path)) return fail(unreadableCheck());
        // Readable but not writable here (a read-only folder cannot hold
        // the journal): use what it holds.
        if (existed) attempt.readValues = readWithoutWriting(path);
        if (attempt.readValues) check.problem = "can be read but not written here: it " + check.problem;
        return fail(std::move(check));
    }
    MemorySettingsStore::Map values;
    if (!empty) {
        if (Check check = loadRows(db.get(), path, values); check.verdict != Verdict::Ok) return fail(std::move(check));
    }
    // The values are already loaded at this point, so the game can use them although changes
    // cannot be saved.
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        attempt.readValues = std::move(values);
        return fail({Verdict::Failed, "is read-only"});
    }
    // The file has passed its checks, so closing may again fold the WAL into it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    std::vector<Row> rows;
    rc = query(db.get(), "PRAGMA journal_mode=WAL", rows);
    if (rc != SQLITE_OK) {
        attempt.readValues = std::move(values);
        return fail(fromCode(db.get(), rc, "switching to the WAL journal"));
    }
    if (rows.empty() || rows[0].empty() || rows[0][0] != "wal") {
        std::string mode = !rows.empty() && !rows[0].empty() && rows[0][0] ? *rows[0][0] : "none";
        Log::error("settings: " + path.string() + ": the WAL journal is not available here (journal mode " + mode +
                   "); every write is still kept");
    }
    // In WAL mode NORMAL syncs at checkpoints instead of at each commit: a power cut may lose the
    // latest commits but does not corrupt the file, and a crash of the process alone loses none.
    rc = sqlite3_exec(db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    // Runs for existing files as well as empty ones, so the schema must tolerate a table that is
    // already there, and what it creates must match what verify() expects.
    if (rc == SQLITE_OK) rc = sqlite3_exec(db.get(), std::string(kSchema).c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        attempt.readValues = std::move(values);
        return fail(fromCode(db.get(), rc, "creating the table"));
    }

    // release() hands the connection to the store's writer, which closes it from now on, even if
    // start() fails below.
    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(path, db.release(), std::move(values)));
    std::string error;
    if (!store->writer_->start(error)) {
        // `values` was moved into the store, so they are copied back out of its cache before the
        // store is destroyed on return.
        attempt.readValues = store->cache_.values();
        return fail({Verdict::Failed, "cannot be used (" + error + ")"});
    }
    attempt.store = std::move(store);
    attempt.verdict = Verdict::Ok;
    // A zero-length file that already existed also counts as created.
    attempt.created = !existed || empty;
    return attempt;
}

// Every path returns a store, so the caller need not test for null; `report` may be null and is
// reset first. Only the Unusable verdict leads to moving the file and to one second attempt, so a
// persistent problem cannot loop.
std::unique_ptr<SettingsStore> SqliteSettingsStore::open(const fs::path& path, OpenReport* report) {
    OpenReport local;
    OpenReport& out = report ? *report : local;
    out = OpenReport{};
    const std::string name = path.string();

    auto inMemory = [&out](MemorySettingsStore::Map values) -> std::unique_ptr<SettingsStore> {
        out.outcome = Outcome::InMemory;
        return std::make_unique<MemorySettingsStore>(std::move(values));
    };

    if (path.empty()) {
        out.problem = "no settings file given";
        Log::error("settings: no settings file given; using defaults, and settings will not be kept this run");
        return inMemory({});
    }

    Attempt attempt = tryOpen(path);
    if (attempt.verdict == Verdict::Ok) {
        out.outcome = attempt.created ? Outcome::Created : Outcome::Opened;
        Log::info("settings: " + std::string(attempt.created ? "created " : "opened ") + name + " (" +
                  std::to_string(attempt.store->cache_.size()) + " keys)");
        // A member of a local is not moved implicitly on return, so the move has to be written
        // out.
        return std::move(attempt.store);
    }
    out.problem = attempt.problem;

    if (attempt.verdict == Verdict::Failed) {
        // An empty map counts as nothing kept, so the log line then speaks of defaults.
        const bool kept = attempt.readValues && !attempt.readValues->empty();
        Log::error("settings: cannot use " + name + ": it " + attempt.problem +
                   (kept ? "; using the values it holds, but changes will not be kept this run"
                         : "; using defaults, and settings will not be kept this run"));
        return inMemory(attempt.readValues ? std::move(*attempt.readValues) : MemorySettingsStore::Map{});
    }

    std::string moveError;
    // tryOpen() has returned, so its connection to the damaged file is closed before the rename.
    std::optional<fs::path> moved = moveAside(path, moveError);
    if (!moved) {
        Log::error("settings: " + name + " " + attempt.problem + " and could not be moved aside (" + moveError +
                   "); using defaults, and settings will not be kept this run");
        return inMemory({});
    }
    out.movedTo = *moved;
    const size_t kept = attempt.salvaged ? attempt.salvaged->size() : 0;
    Log::error("settings: " + name + " " + attempt.problem + "; moved it aside to " + moved->string() +
               (kept ? " and kept the " + std::to_string(kept) + " good settings it held"
                     : " and starting with default settings"));

    // The path is free now, so this attempt creates a new database there.
    Attempt fresh = tryOpen(path);
    if (fresh.verdict == Verdict::Ok) {
        out.outcome = Outcome::Recovered;
        if (kept) fresh.store->restore(*attempt.salvaged);
        return std::move(fresh.store);
    }
    // The report keeps both reasons: why the old file was rejected and why the new one could not
    // be used.
    out.problem += "; the new file " + fresh.problem;
    Log::error("settings: cannot create a new " + name + ": it " + fresh.problem +
               "; using defaults, and settings will not be kept this run");
    return inMemory({});
}

// writer_ is given the member path_, as the parameter has been moved from. Members are initialised
// in declaration order, so path_ must be declared before writer_.
SqliteSettingsStore::SqliteSettingsStore(fs::path path, sqlite3* db, MemorySettingsStore::Map values)
    : path_(std::move(path)), writer_(std::make_unique<SettingsWriter>(path_, db)), cache_(std::move(values)) {}

// Destroying writer_ lets it work through the queued changes, giving up on a locked file after
// kClosingPatience, and then closes the database.
SqliteSettingsStore::~SqliteSettingsStore() = default;

bool SqliteSettingsStore::flush(std::chrono::milliseconds patience) { return writer_->flush(patience); }
std::size_t SqliteSettingsStore::pendingWrites() const { return writer_->pendingChanges(); }
std::size_t SqliteSettingsStore::failedWrites() const { return writer_->failedChanges(); }

// Uses the ordinary setters, so the salvaged values reach both the cache and the new file.
// `values` must not be this store's own cache, which the setters modify during the loop.
void SqliteSettingsStore::restore(const MemorySettingsStore::Map& values) {
    for (const auto& entry : values) {
        const std::string& key = entry.first;
        std::visit(
            [this, &key](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, int>) setInt(key, v);
                else if constexpr (std::is_same_v<V, float>) setFloat(key, v);
                else setString(key, v);
            },
            entry.second);
    }
    flush();
}

void SqliteSettingsStore::queue(SettingsWriter::Change::Kind kind, std::string_view key,
                                MemorySettingsStore::Value value) {
    // This runs on the caller's thread, where logging is allowed, so each new change also brings
    // out problems from earlier writes.
    writer_->deliverProblems();
    // The key is copied because the writer may need it long after the caller's view has ended.
    writer_->queue({kind, std::string(key), std::move(value)});
}

int SqliteSettingsStore::getInt(std::string_view key, int def) const { return cache_.getInt(key, def); }
float SqliteSettingsStore::getFloat(std::string_view key, float def) const { return cache_.getFloat(key, def); }
std::string SqliteSettingsStore::getString(std::string_view key, std::string_view def) const {
    return cache_.getString(key, def);
}
bool SqliteSettingsStore::hasKey(std::string_view key) const { return cache_.hasKey(key); }

// The cache changes first, so a read straight after sees the new value while the file is still
// behind; a failed write does not undo it.
void SqliteSettingsStore::setInt(std::string_view key, int value) {
    cache_.setInt(key, value);
    queue(SettingsWriter::Change::Kind::Store, key, value);
}

void SqliteSettingsStore::setFloat(std::string_view key, float value) {
    // Tested before either copy is touched, so a refused value reaches neither the cache nor the
    // file.
    if (MemorySettingsStore::refuseFloat(key, value)) return;
    cache_.setFloat(key, value);
    queue(SettingsWriter::Change::Kind::Store, key, value);
}

void SqliteSettingsStore::setString(std::string_view key, std::string_view value) {
    cache_.setString(key, value);
    queue(SettingsWriter::Change::Kind::Store, key, std::string(value));
}

void SqliteSettingsStore::deleteKey(std::string_view key) {
    cache_.deleteKey(key);
    // The 0 only fills the value field; step() binds a value for Store alone. Deleting a key that
    // has no row is no error in SQLite.
    queue(SettingsWriter::Change::Kind::Delete, key, 0);
}

void SqliteSettingsStore::deleteAll() {
    cache_.deleteAll();
    // Works by its place in the queue: after setting a, deleting all and setting b, the file holds
    // only b.
    queue(SettingsWriter::Change::Kind::DeleteAll, {}, 0);
}

}  // namespace engine
