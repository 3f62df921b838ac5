/*
 * Runs path searches on one worker thread and hands the results back on the thread that runs the
 * frames. request() stores the callback under a ticket and queues a job; work() searches and puts
 * the result in done_; beginFrame() waits for the queue to drain and calls the callbacks. mutex_
 * guards the jobs, results and flags, but not callbacks_ or the tickets, so request(), cancel()
 * and beginFrame() must share a thread.
 */
#include "engine/nav/PathService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/nav/GridPathSearch.h"

namespace engine {
namespace {

std::vector<std::pair<const Runtime*, PathService*>>& registry() {
    static std::vector<std::pair<const Runtime*, PathService*>> services;
    return services;
}

}  // namespace

PathService::PathService(Runtime& runtime) : runtime_(runtime), worker_([this] { work(); }) {
    registry().emplace_back(&runtime, this);
    runtime.addSystem(this);
}

PathService::~PathService() {
    runtime_.removeSystem(this);
    std::erase_if(registry(), [this](const auto& e) { return e.second == this; });
    {
        // Setting the flag under the lock keeps the worker from missing the wake-up between its
        // check and its sleep. A search already running is finished before join() returns; queued
        // jobs are dropped.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

PathService* PathService::of(const Runtime& runtime) {
    for (const auto& [rt, service] : registry()) {
        if (rt == &runtime) return service;
    }
    return nullptr;
}

PathService* PathService::current() { return Runtime::hasCurrent() ? of(Runtime::current()) : nullptr; }

uint64_t PathService::request(std::shared_ptr<const NavGrid2D> grid, Vec2 from, Vec2 to, Callback done) {
    const uint64_t ticket = nextTicket_++;
    callbacks_.emplace_back(ticket, std::move(done));
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({ticket, std::move(grid), from, to});
    }
    wake_.notify_one();
    return ticket;
}

void PathService::cancel(uint64_t ticket) {
    // The search itself still runs; beginFrame() finds no callback for the ticket and drops the
    // result.
    std::erase_if(callbacks_, [ticket](const auto& c) { return c.first == ticket; });
}

void PathService::waitIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the job being searched has already left it, and busy_ stands
    // for that one.
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

// Every search asked for in the last frame is delivered now, waiting for
// the worker if it is not done yet, so that a run with fixed frame times
// gets its paths in the same frames every time.
void PathService::beginFrame() {
    if (callbacks_.empty()) return;
    waitIdle();
    {
        std::lock_guard lock(mutex_);
        if (done_.empty()) return;
        // The swap lets the callbacks run without the lock. Were it still held, a callback that
        // calls request() would lock the same mutex again and hang. Jobs queued by a callback are
        // delivered in a later frame.
        std::swap(done_, delivering_);
    }
    for (const Done& d : delivering_) {
        auto it = std::find_if(callbacks_.begin(), callbacks_.end(), [&](const auto& c) { return c.first == d.ticket; });
        if (it == callbacks_.end()) continue;
        // Taken out first: a callback may ask for the next path at once.
        Callback callback = std::move(it->second);
        callbacks_.erase(it);
        callback(d.path);
    }
    delivering_.clear();
}

void PathService::work() {
    GridPathSearch search;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        // The search runs unlocked, so request() does not have to wait for it. The job's shared
        // pointer keeps the grid alive meanwhile, and the search buffers belong to this thread
        // alone.
        lock.unlock();
        Done result{job.ticket, {}};
        result.path.error = !job.grid || !search.find(*job.grid, job.from, job.to, result.path.vectorPath);
        lock.lock();
        // The result is stored before busy_ is cleared, under one lock, so whoever waitIdle()
        // wakes finds it in done_.
        done_.push_back(std::move(result));
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
