#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/nav/NavPath.h"

namespace engine {

class PathGrid;

// A mover's path requester. One search at a time: StartPath while one is
// pending is refused. The path arrives through the callback on the main
// thread at the start of a later frame; a path without error is also kept
// for the mover on the same object (PathMover). Searches the grid of
// `graph`, or the first PathGrid of the scene when unset; without one, or
// without the runtime's path service, the path comes back as an error.
class Seeker : public Component {
public:
    Ref<PathGrid> graph;

    // No search is pending.
    bool IsDone() const { return ticket_ == 0; }
    // Asks for a path; false (nothing asked) while another is pending.
    bool StartPath(Vec2 start, Vec2 end, std::function<void(const NavPath&)> callback);
    // The last path found without error, and a count that grows with every one.
    const NavPath& lastPath() const { return lastPath_; }
    uint32_t pathCount() const { return pathCount_; }

    void onDestroy() override;

private:
    static const bool registered_;
    void finish(const NavPath& path, const std::function<void(const NavPath&)>& callback);

    uint64_t ticket_ = 0;
    NavPath lastPath_;
    uint32_t pathCount_ = 0;
};

}  // namespace engine
