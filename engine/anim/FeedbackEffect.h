#pragma once
#include <string>
#include <vector>


#include "engine/core/Color.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;

// A prepared effect: timed steps played together.
//   {"name": "hit", "steps": [
//     {"kind": "shake", "target": "/Main Camera", "amount": 0.3, "duration": 0.3, "frequency": 25},
//     {"kind": "flash", "color": "#ff202080", "duration": 0.15},
//     {"kind": "punch", "amount": 0.2, "duration": 0.2, "delay": 0.05},
//     {"kind": "sound", "clip": "hit", "volume": 0.8}]}
// shake: moves the target about by up to `amount` world units, fading;
// punch: grows the target by `amount` (0.2 = 20%) and back; flash: a
// screen flash; sound: a one-shot clip. A step without a target acts on
// the player's own object.
struct FeedbackEffect {
    struct Step {
        enum class Kind { Shake, Flash, Punch, Sound };
        Kind kind = Kind::Shake;
        Ref<GameObject> target;
        bool hasTarget = false;  // else the player's own object
        float delay = 0.0f;
        float duration = 0.2f;
        float amount = 0.1f;
        float frequency = 25.0f;
        Color color = {1, 1, 1, 0.6f};
        std::string clip;
        float volume = 1.0f;
    };

    std::string name;
    std::vector<Step> steps;
};

template <>
struct FieldCodec<FeedbackEffect> {
    static const char* typeName() { return "feedback effect"; }
    static bool read(FeedbackEffect& out, const FieldValue& j, LoadContext& ctx);
    static FieldValue write(const FeedbackEffect& effect);
};

}  // namespace engine
