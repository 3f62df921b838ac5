/*
 * Starts the assigned feedback player whenever the Play operation is invoked, and does nothing
 * while none is assigned.
 */
#include "game/flow/Intro_Script.h"

#include "engine/anim/FeedbackPlayer.h"
#include "engine/core/ComponentRegistry.h"

namespace {
const auto intro_ScriptRegistration = engine::registerComponent<Intro_Script>("Intro_Script")
                                          .field("_playFeedBacks", &Intro_Script::_playFeedBacks)
                                          .op("Play", &Intro_Script::Play);
}

void Intro_Script::Play() {
    if (_playFeedBacks) _playFeedBacks->play();
}
