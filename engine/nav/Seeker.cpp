/*
 * Runs at most one path search at a time for its component, with ticket_ serving both as the
 * pending mark and as the handle for cancelling. StartPath queues the search with the runtime's
 * service, finish records and passes on the result, and onDestroy withdraws a search still
 * pending.
 */
#include "engine/nav/Seeker.h"

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/PathGrid.h"
#include "engine/nav/PathService.h"

namespace engine {

const bool Seeker::registered_ = [] {
    registerComponent<Seeker>("Seeker").field("graph", &Seeker::graph);
    return true;
}();

bool Seeker::StartPath(Vec2 start, Vec2 end, std::function<void(const NavPath&)> callback) {
    if (!IsDone()) return false;
    if (!graph) graph = gameObject().runtime().findObjectOfType<PathGrid>();
    PathService* service = PathService::of(gameObject().runtime());
    if (!service) {
        // Nothing to search with: the error comes at once, not in a later frame.
        finish(NavPath{true, {}}, callback);
        return true;
    }
    // The callback runs in a later frame, so it reaches this component through a Ref tested first,
    // not a bare this.
    Ref<Seeker> self(this);
    ticket_ = service->request(graph ? graph->grid() : nullptr, start, end,
                               [self, callback = std::move(callback)](const NavPath& path) {
                                   if (self) self->finish(path, callback);
                               });
    return true;
}

void Seeker::finish(const NavPath& path, const std::function<void(const NavPath&)>& callback) {
    // Cleared before the callback runs, so the callback can start the next search itself.
    ticket_ = 0;
    if (!path.error) {
        lastPath_ = path;
        ++pathCount_;
    }
    if (callback) callback(path);
}

void Seeker::onDestroy() {
    if (ticket_ == 0) return;
    if (PathService* service = PathService::of(gameObject().runtime())) service->cancel(ticket_);
    ticket_ = 0;
}

}  // namespace engine
