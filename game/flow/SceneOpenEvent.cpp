/*
 * Invokes onOpen from start(), so what is bound to it runs at the component's start.
 */
#include "game/flow/SceneOpenEvent.h"

#include "engine/core/ComponentRegistry.h"

namespace {

const auto sceneOpenEventRegistration = engine::registerComponent<SceneOpenEvent>("SceneOpenEvent").field("onOpen", &SceneOpenEvent::onOpen);

}  // namespace

void SceneOpenEvent::start() { onOpen.invoke(); }
