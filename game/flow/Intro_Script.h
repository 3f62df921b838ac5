#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class FeedbackPlayer;
}

// Plays the intro effect as a round starts; Play is bound to a scene event.
class Intro_Script : public engine::Component {
public:
    engine::Ref<engine::FeedbackPlayer> _playFeedBacks;

    void Play();
};
