#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Vec2.h"
#include "engine/data/Template.h"

// Makes lightning strike over a span of an arena: every `minInterval` to
// `maxInterval` seconds of game time, a clone of the strike template (the
// bolt and its strike area, which thunders and ends itself) lands at a
// random point between the two ends of the span. Each strike raises
// `onStrike`, so a level can sound its thunder through its own flow.
class LightningStrikes : public engine::Component {
public:
    engine::TemplateRef strike;
    // Seconds between strikes, drawn anew each time.
    float minInterval = 4.0f;
    float maxInterval = 8.0f;
    // Ends of the span, in the object's own space.
    engine::Vec2 spanStart{-3.0f, 0.0f};
    engine::Vec2 spanEnd{3.0f, 0.0f};
    engine::Event<> onStrike;

    void start() override;

private:
    static const bool registered_;

    engine::Routine strikeForever();
    void strikeOnce();
};
