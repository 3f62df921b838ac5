#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/Template.h"

namespace engine {
class AudioSource;
class GameObject;
struct Collider2D;
}  // namespace engine

// A liquid pool: acid, water (`iswater`) or fire (`isfire`). A fighter's
// limb that enters kills the fighter and melts away; anything else that
// falls in goes too (a shot at once), with a splash or a flame; a trap
// sinks out of sight.
class acidscript : public engine::Component {
public:
    bool isfire = false;
    // The splash or flame effect.
    engine::TemplateRef acidparticle;
    bool iswater = false;

private:
    engine::Ref<engine::AudioSource> audioSource;

public:
    bool trapdestroy = false;
    // 0: the splash or flame sound; 1: the melting or sinking sound.
    std::vector<std::string> audioClips;

private:
    // Objects that have entered a fire pool.
    int counter = 0;

public:
    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;

private:
    static const bool registered_;

    void melt(engine::GameObject& limb);
    void showEntry(const engine::GameObject& entering);
    void splash(engine::Vec2 offset) const;
    void playClip(size_t index) const;
    std::string_view cause() const;
};
