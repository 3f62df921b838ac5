// The stored settings on disk: one setInt as the frame pays for it (queued
// for the writer thread), one setInt until it is committed (flush; goal under
// 1 ms median), one setInt while another program holds the file's lock (the
// frame must not wait), one read (served from memory) and the open at
// start-up. The file goes in $SD_BENCH_DIR, else the current folder
// (the build folder, on disk; a tmpfs would not measure the disk).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/platform/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;

class BenchFolder {
public:
    BenchFolder() {
        const char* base = std::getenv("SD_BENCH_DIR");
        path_ = fs::path(base && *base ? base : ".") / ("bench-settings-" + std::to_string(::getpid()));
        fs::create_directories(path_);
    }
    ~BenchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path file(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

std::unique_ptr<engine::SettingsStore> openStore(const fs::path& path) {
    engine::Log::setEcho(false);
    engine::SqliteSettingsStore::OpenReport report;
    auto store = engine::SqliteSettingsStore::open(path, &report);
    engine::Log::setEcho(true);
    return store;
}

// The game's keys, so the table has its real size.
void fillLikeTheGame(engine::SettingsStore& store) {
    for (const char* key : {"whatplayer", "Player1Score", "Player2Score", "Level", "LevelSelect", "GunSelect", "Sound",
                            "Music", "Graphic", "lastscene", "Total_Cash", "Coin", "TiLi", "TiLiFirst", "DAY", "WEEK"}) {
        store.setInt(key, 1);
    }
    store.setString("beforeTime", "1719830400000");
}

void reportLatencies(benchmark::State& state, std::vector<double>& us) {
    if (us.empty()) return;
    std::sort(us.begin(), us.end());
    auto at = [&us](double q) { return us[std::min(us.size() - 1, size_t(q * double(us.size())))]; };
    state.counters["median_us"] = at(0.5);
    state.counters["p90_us"] = at(0.9);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = us.back();
}

// Times one stored score per iteration (with whatever must follow each
// write) and reports the latencies.
template <class AfterWrite>
void timeScoreWrites(benchmark::State& state, engine::SettingsStore& store, AfterWrite afterWrite) {
    std::vector<double> us;
    us.reserve(1 << 16);
    int i = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        store.setInt("Player1Score", ++i);
        afterWrite();
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    reportLatencies(state, us);
}

void BM_SqliteSetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = openStore(folder.file("settings.db"));
    fillLikeTheGame(*store);
    timeScoreWrites(state, *store, [] {});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetInt)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_SqliteSetIntWritten(benchmark::State& state) {
    BenchFolder folder;
    auto store = openStore(folder.file("settings.db"));
    auto* sqlite = dynamic_cast<engine::SqliteSettingsStore*>(store.get());
    fillLikeTheGame(*store);
    timeScoreWrites(state, *store, [sqlite] { sqlite->flush(); });
}
BENCHMARK(BM_SqliteSetIntWritten)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Another program holds the write lock for the whole run.
void BM_SqliteSetIntWhileLocked(benchmark::State& state) {
    BenchFolder folder;
    const fs::path path = folder.file("settings.db");
    auto store = openStore(path);
    fillLikeTheGame(*store);
    dynamic_cast<engine::SqliteSettingsStore&>(*store).flush();
    sqlite3* other = nullptr;
    sqlite3_open(path.c_str(), &other);
    sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    timeScoreWrites(state, *store, [] {});
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(other);
}
BENCHMARK(BM_SqliteSetIntWhileLocked)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_SqliteGetInt(benchmark::State& state) {
    BenchFolder folder;
    auto store = openStore(folder.file("settings.db"));
    fillLikeTheGame(*store);
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt("Music", 1));
}
BENCHMARK(BM_SqliteGetInt);

// Opening the file with the game's keys (integrity check and schema check
// included): the start-up cost.
void BM_SqliteOpen(benchmark::State& state) {
    BenchFolder folder;
    const fs::path path = folder.file("settings.db");
    fillLikeTheGame(*openStore(path));
    std::vector<double> us;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        auto store = openStore(path);
        benchmark::DoNotOptimize(store.get());
        store.reset();
        auto t1 = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    reportLatencies(state, us);
}
BENCHMARK(BM_SqliteOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
