/*
 * Builds the parts of one engine run in dependency order, registers them with the runtime and
 * takes them down again. create installs the settings store first, since the string table follows
 * it, then sets up rendering, pointers, input and audio. It registers systems only after
 * openInput, the step that can fail. Slow device work is queued on the renderer to run after the
 * first frame. Process-wide state, such as the current settings store and the particle collision
 * query, is set here and withdrawn by the destructor.
 */
#include "engine/systems/EngineSystems.h"

#include <SDL.h>

#include <span>
#include <vector>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/ScreenFlash.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/StringTable.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTimeline.h"
#include "engine/input/TouchMode.h"
#include "engine/nav/PathService.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/platform/HostInbox.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/Settings.h"
#include "engine/render/ColorOverlay.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Window.h"
#include "engine/ui/PointerDispatcher.h"

namespace engine {
namespace {

// Particles that collide strike the 2D shapes of the scene.
void strikeScenery(std::span<const Segment2D> paths, LayerMask layers, std::span<ParticleSystem::CollisionHit> hits) {
    static std::vector<RaycastHit2D> found;  // kept so a frame's casts allocate nothing
    found.resize(paths.size());
    Physics2D::linecasts(paths, found, layers);
    // Result i belongs to path i. With 5 paths and 3 hits, all 5 are cast but only 3 can be
    // reported. An entry whose cast met nothing stays as the caller filled it.
    for (size_t i = 0; i < paths.size() && i < hits.size(); ++i) {
        if (found[i]) hits[i] = {&found[i].collider->gameObject(), found[i].point};
    }
}

}  // namespace

EngineSystems::EngineSystems(Runtime& runtime) : runtime_(runtime) {}

std::unique_ptr<EngineSystems> EngineSystems::create(Runtime& runtime, const EngineSystemsOptions& options,
                                                     std::string& error) {
    // The constructor is private, so make_unique cannot reach it. From here an early return
    // destroys s, and the destructor has to cope with members that are still null.
    std::unique_ptr<EngineSystems> s(new EngineSystems(runtime));
    if (options.dataDir) s->settings_ = openSettingsStore(*options.dataDir);
    else s->settings_ = std::make_unique<MemorySettingsStore>();
    // Settings gets a bare pointer while s keeps ownership, so the destructor must withdraw it.
    Settings::setStore(s->settings_.get());
    std::string stringsProblem;
    if (!StringTable::current().load(options.contentDir, stringsProblem)) Log::error(stringsProblem);
    StringTable::current().followSettings(*s->settings_);

    if (options.window) s->render_ = RenderSystem::createWindow();
    // createWindow can give null, and then the headless size is used. Without drawHeadless such a
    // run has draws_ false: no fonts are loaded and the renderer is not registered.
    if (!s->render_) s->render_ = RenderSystem::createHeadless(options.headlessWidth, options.headlessHeight);
    s->draws_ = s->render_->window() || options.drawHeadless;
    TouchMode::reset(s->render_->window() && s->render_->window()->hasTouchScreen());
    // Only drawing uses glyphs, and the faces take milliseconds to read.
    if (s->draws_) s->render_->loadFonts(options.contentDir);
    // Must exist before openInput, which hands it to the timeline.
    s->pointers_ = std::make_unique<PointerDispatcher>(*s->render_);
    s->flash_ = std::make_unique<ColorOverlay>([] { return ScreenFlash::current(); });
    SortingLayers::set(ProjectSettings::current().sortingLayers);

    if (!s->openInput(options, error)) return nullptr;

    s->audio_ = std::make_unique<AudioSystem>();
    if (s->render_->window()) {
        // The first frame is on screen before the device opens, which can
        // take a tenth of a second; sounds played until then wait for it.
        AudioSystem* audio = s->audio_.get();
        audio->expectDevice();
        s->render_->afterNextFrame([audio] { audio->openDevice(); });
    }
    s->audio_->loadSounds(options.contentDir);
    AnimationLibrary::instance().setContentDir(options.contentDir);

    if (s->draws_) runtime.addSystem(s->render_.get());
    runtime.addSystem(s->input_.get());
    runtime.addSystem(&HostInbox::instance());
    // The physics worlds register themselves with their runtime.
    s->physics2d_ = std::make_unique<PhysicsWorld2D>(runtime);
    s->physics3d_ = std::make_unique<PhysicsWorld3D>(runtime);
    // So does the path service; its worker searches while the frames go on.
    s->paths_ = std::make_unique<PathService>(runtime);
    ParticleSystem::setCollisionQuery(strikeScenery);
    ParticleSystem::setDrawn(s->draws_);
    return s;
}

// Wires a new input system to the renderer's event pump. Only an input file that cannot be read
// makes it fail. The timeline is attached to input_ after a successful load, so a half-read one is
// never played.
bool EngineSystems::openInput(const EngineSystemsOptions& options, std::string& error) {
    input_ = std::make_unique<InputSystem>();
    input_->loadBindings(options.contentDir);
    InputSystem* input = input_.get();
    render_->events().addListener([input](const SDL_Event& e) { input->handleEvent(e); });
    // Finding the pads walks the devices; the first frame need not wait.
    if (render_->window()) render_->afterNextFrame([input] { input->openGamepads(); });
    if (!options.inputFile) return true;
    timeline_ = std::make_unique<InputTimeline>(*input_);
    timeline_->setPointerInput(pointers_.get());
    if (!timeline_->load(*options.inputFile)) {
        error = "cannot read input file '" + *options.inputFile + "'";
        return false;
    }
    input_->setTimeline(timeline_.get());
    return true;
}

// The path service and physics worlds go first, while the systems created before them still exist.
// After a failed openInput this runs with paths_ and both worlds null and no system registered.
EngineSystems::~EngineSystems() {
    paths_.reset();
    ParticleSystem::setCollisionQuery(nullptr);
    ParticleSystem::setDrawn(true);
    physics3d_.reset();
    physics2d_.reset();
    runtime_.removeSystem(&HostInbox::instance());
    if (input_) runtime_.removeSystem(input_.get());
    if (render_) runtime_.removeSystem(render_.get());
    // Another EngineSystems may have installed its own store since; clearing only a match leaves
    // that one current.
    if (&Settings::store() == settings_.get()) Settings::setStore(nullptr);
}

bool EngineSystems::hasWindow() const { return render_->window() != nullptr; }

bool EngineSystems::quitRequested() const { return render_->quitRequested(); }

bool EngineSystems::saveScreenshot(const std::string& path) const { return render_->saveScreenshot(path); }

}  // namespace engine
