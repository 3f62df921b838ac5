#include "engine/core/Event.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

void BoundCall::call() const {
    Component* c = target.get();
    if (c && operation) operation->call(*c, argument);
}

}  // namespace engine
