/*
 * Queues host messages under a mutex and hands them to game objects on the thread that calls
 * deliver. A message reaches every component of the named object whose type has the operation.
 */
#include "engine/platform/HostInbox.h"

#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

void deliverOne(Runtime& runtime, const HostMessage& m) {
    GameObject* target = runtime.find(m.objectName);
    if (!target) {
        Log::error("host message " + m.method + ": no active object named '" + m.objectName + "'");
        return;
    }
    bool received = false;
    // The operation may change the object's components: walk by index.
    for (size_t i = 0; i < target->components().size(); ++i) {
        Component* c = target->components()[i].get();
        const OperationInfo* op = c->type() ? c->type()->operation(m.method) : nullptr;
        if (!op) continue;
        received = true;
        op->call(*c, Value{m.argument});
    }
    if (!received) Log::error("host message " + m.method + ": no receiver on '" + target->path() + "'");
}

}  // namespace

HostInbox& HostInbox::instance() {
    static HostInbox inbox;
    return inbox;
}

void HostInbox::post(HostMessage message) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(message));
}

void HostInbox::deliver() {
    // With no runtime yet, messages stay queued for a later call.
    if (!Runtime::hasCurrent()) return;
    std::vector<HostMessage> batch;
    {
        std::lock_guard lock(mutex_);
        // The lock covers only the swap. An operation that posts while being delivered therefore
        // does not deadlock, and its message waits for the next deliver.
        batch.swap(pending_);
    }
    Runtime& runtime = Runtime::current();
    for (const HostMessage& m : batch) deliverOne(runtime, m);
}

}  // namespace engine
