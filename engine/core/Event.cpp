/*
 * Runs one bound call, doing nothing when it has no target or no operation.
 */
#include "engine/core/Event.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

void BoundCall::call(const void* const* eventArguments) const {
    Component* c = target.get();
    if (!c || !operation) return;
    // A listener operation raised without event arguments falls to the plain call, which for such
    // operations only logs an error.
    if (operation->takesEventArguments() && eventArguments) operation->callWithEventArguments(*c, eventArguments);
    else operation->call(*c, argument);
}

}  // namespace engine
