/*
 * Handles whatever enters the pool by its tag, then shows the entry effect that fits the kind of
 * pool. A limb goes through melt, which kills its owner; a trap is left to the stay handler, which
 * sinks it a little on each call. The effects share one template and the sounds one clip list,
 * read through playClip. The fire counter and the trap flag limit how often effects repeat.
 */
#include "game/hazards/acidscript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "game/common/SceneLookup.h"
#include "game/common/Tags.h"
#include "game/hazards/HazardEffects.h"
#include "game/hazards/TrapSinking.h"
#include "game/health/PlayerHealth.h"

namespace {

constexpr float kEffectSeconds = 0.5f;
constexpr float kMeltSeconds = 0.15f;
constexpr size_t kEntryClip = 0;
constexpr size_t kMeltClip = 1;
// Only the first entries into a fire pool flare up.
constexpr int kLastFlame = 3;
// Where a sinking trap's splash shows, from the pool's centre.
constexpr engine::Vec2 kTrapSplashOffset{0.56f, 0.3f};

}  // namespace

const bool acidscript::registered_ = [] {
    engine::registerComponent<acidscript>("acidscript")
        .field("isfire", &acidscript::isfire)
        .field("acidparticle", &acidscript::acidparticle)
        .field("iswater", &acidscript::iswater)
        .field("audioSource", &acidscript::audioSource)
        .field("trapdestroy", &acidscript::trapdestroy)
        .field("audioClips", &acidscript::audioClips)
        .field("counter", &acidscript::counter);
    return true;
}();

void acidscript::start() {
    audioSource = getComponent<engine::AudioSource>();
    // The flag is also a registered field, so it is reset here whatever value was loaded.
    trapdestroy = false;
}

void acidscript::onTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& entering = other.gameObject();
    if (entering.compareTag(Tags::Player)) {
        melt(entering);
    } else if (entering.compareTag(Tags::Bullet)) {
        entering.runtime().destroy(&entering);
    } else if (!entering.compareTag(Tags::Trap)) {
        // The short delay leaves the object in place for 0.15 s while its sound and effect start.
        entering.runtime().destroy(&entering, kMeltSeconds);
        playClip(kMeltClip);
    }
    showEntry(entering);
}

void acidscript::onTriggerStay2D(engine::Collider2D& other) {
    if (!other.gameObject().compareTag(Tags::Trap)) return;
    // The flag belongs to the pool and not to the trap: the first trap makes this splash, and
    // later ones sink without it.
    if (!trapdestroy) {
        splash(kTrapSplashOffset);
        trapdestroy = true;
    }
    TrapSinking::sink(other);
    // This runs again for as long as the trap stays inside; waiting for silence keeps the sound
    // from piling up on itself.
    if (audioSource && !audioSource->isPlaying()) playClip(kMeltClip);
}

// The fighter dies and the limb melts off its body.
void acidscript::melt(engine::GameObject& limb) {
    playClip(kMeltClip);
    if (PlayerHealth* health = SceneLookup::fromLimbOwner<PlayerHealth>(limb)) {
        // The cause is named before the damage, so it is already known if that damage kills.
        health->blame(cause());
        health->takeDamageSniper();
        // Setting health to zero and checking again makes the pool deadly however little the hit
        // above took away.
        health->health = 0.0f;
        health->deadCheck();
    }
    limb.runtime().destroy(&limb, kMeltSeconds);
}

void acidscript::showEntry(const engine::GameObject& entering) {
    if (isfire) {
        // The count starts at 0 and is compared before it grows, so values 0 to 3 pass: four
        // entries flare up and the fifth does not. Every entering shape counts, so several limbs
        // of one fighter can use up several flames.
        if (counter <= kLastFlame) {
            HazardEffects::show(acidparticle, entering.transform().position(), 0.0f, kEffectSeconds);
            playClip(kEntryClip);
        }
        ++counter;
    } else if (iswater) {
        // The sideways offset is a whole number of units, while the height varies smoothly.
        const float dx = float(engine::Random::range(-1, 1));
        splash({dx, engine::Random::range(0.1f, 0.15f)});
        playClip(kEntryClip);
    } else {
        splash({});
    }
}

void acidscript::splash(engine::Vec2 offset) const {
    HazardEffects::show(acidparticle, transform().position() + offset, 0.0f, kEffectSeconds);
}

void acidscript::playClip(size_t index) const {
    // A pool with too few clips stays silent for the missing one instead of reading past the list.
    if (audioSource && index < audioClips.size()) audioSource->playOneShot(audioClips[index]);
}

std::string_view acidscript::cause() const {
    // Fire is tested before water, as in showEntry, so a pool with both flags set counts as fire
    // in both places.
    if (isfire) return "fire";
    return iswater ? "water" : "acid";
}
