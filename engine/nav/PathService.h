#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/nav/NavGrid2D.h"
#include "engine/nav/NavPath.h"

namespace engine {

class Runtime;

// The path searches of one runtime: requests are searched on one worker
// thread, over a copy of the grid they name, while the frame goes on; each
// path is handed to its callback on the main thread at the start of the
// next frame (step 1), which waits for the worker if it is still busy. Registers itself with its runtime;
// destroying it stops the worker and drops the paths not yet delivered.
class PathService final : public FrameSystem {
public:
    using Callback = std::function<void(const NavPath&)>;

    explicit PathService(Runtime& runtime);
    ~PathService() override;
    PathService(const PathService&) = delete;
    PathService& operator=(const PathService&) = delete;

    static PathService* of(const Runtime& runtime);
    static PathService* current();

    // Queues a search from one point to another; returns its ticket.
    uint64_t request(std::shared_ptr<const NavGrid2D> grid, Vec2 from, Vec2 to, Callback done);
    // The callback of that ticket will not run.
    void cancel(uint64_t ticket);
    // Blocks until every queued search has finished (its callback still
    // waits for the next frame start).
    void waitIdle();

    void beginFrame() override;

private:
    struct Job {
        uint64_t ticket;
        std::shared_ptr<const NavGrid2D> grid;
        Vec2 from, to;
    };
    struct Done {
        uint64_t ticket;
        NavPath path;
    };

    void work();

    Runtime& runtime_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    std::vector<Done> delivering_;
    std::vector<std::pair<uint64_t, Callback>> callbacks_;  // main thread only
    uint64_t nextTicket_ = 1;
    bool busy_ = false;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace engine
