/*
 * Builds one run's engine systems in dependency order, registers with the runtime those that take
 * part in its frames, and undoes the process-wide hookups at the end. Window events reach the
 * input system through a listener on the renderer, and a timeline loaded from the input file, when
 * given, is attached to that same input system. The runtime and the host bridge get plain pointers
 * to members owned here, so the runtime must outlive this object and the destructor detaches them
 * first.
 */
#include "EngineSystems.h"

#include <SDL.h>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/ScreenFlash.h"
#include "engine/core/ProjectSettings.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTimeline.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld3D.h"
#include "engine/render/ColorOverlay.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/PointerDispatcher.h"
#include "game/publisher/DesktopHost.h"
#include "game/publisher/EngineUiBindings.h"
#include "game/publisher/PanelAdPresenter.h"
#include "game/publisher/UiBindings.h"
#include "game/publisher/HostBridge.h"
#include "game/publisher/HostInbox.h"
#include "game/publisher/PublisherConfig.h"

EngineSystems::EngineSystems(engine::Runtime& runtime) : runtime_(runtime) {}

std::unique_ptr<EngineSystems> EngineSystems::create(engine::Runtime& runtime, const AppOptions& options,
                                                     const std::string& contentDir, std::string& error) {
    std::unique_ptr<EngineSystems> s(new EngineSystems(runtime));
    if (!options.headless) s->render_ = engine::RenderSystem::createWindow();
    // Also catches a null from createWindow, so later steps ask window() whether there really is
    // one.
    if (!s->render_) s->render_ = engine::RenderSystem::createHeadless();
    s->pointers_ = std::make_unique<engine::PointerDispatcher>(*s->render_);
    s->flash_ = std::make_unique<engine::ColorOverlay>([] { return engine::ScreenFlash::current(); });
    engine::SortingLayers::set(engine::ProjectSettings::current().sortingLayers);

    s->input_ = std::make_unique<engine::InputSystem>();
    s->input_->loadBindings(contentDir);
    engine::InputSystem* input = s->input_.get();
    // Captures the raw pointer because the local s is gone once create returns, while the listener
    // stays with the renderer.
    s->render_->events().addListener([input](const SDL_Event& e) { input->handleEvent(e); });
    if (s->render_->window()) s->input_->openGamepads();
    if (options.inputFile) {
        s->timeline_ = std::make_unique<engine::InputTimeline>(*s->input_);
        if (!s->timeline_->load(*options.inputFile)) {
            error = "cannot read input file '" + *options.inputFile + "'";
            // Returning here destroys the half-built object: its destructor runs with no system
            // registered and host_ still null.
            return nullptr;
        }
        s->input_->setTimeline(s->timeline_.get());
    }

    s->audio_ = std::make_unique<engine::AudioSystem>();
    // Goes by the option, not the window: a run that fell back to headless rendering still opens
    // the audio device.
    if (!options.headless) s->audio_->openDevice();
    s->audio_->loadSounds(contentDir);
    engine::AnimationLibrary::instance().setContentDir(contentDir);

    s->physics2d_ = std::make_unique<engine::PhysicsWorld2D>(runtime);
    s->physics3d_ = std::make_unique<engine::PhysicsWorld3D>(runtime);

    // Must come before the host is built, which takes its desktop answers from the current config.
    publisher::PublisherConfig::setCurrent(publisher::PublisherConfig::load(contentDir + "/publisher.json"));
    publisher::EngineUiBindings::install();
    s->adPresenter_ = std::make_unique<publisher::PanelAdPresenter>();
    s->host_ = std::make_unique<publisher::DesktopHost>(publisher::PublisherConfig::current().desktopAnswers,
                                                        *s->adPresenter_, publisher::HostInbox::instance());
    publisher::HostBridge::setCurrent(s->host_.get());

    // A headless run draws only when a screenshot is asked for.
    if (s->render_->window() || options.screenshot) runtime.addSystem(s->render_.get());
    runtime.addSystem(s->input_.get());
    runtime.addSystem(&publisher::HostInbox::instance());
    return s;
}

EngineSystems::~EngineSystems() {
    publisher::HostBridge::setCurrent(nullptr);
    publisher::UiBindings::current() = {};
    // Removal is unconditional: the renderer is passed even when a headless run without a
    // screenshot never added it.
    runtime_.removeSystem(&publisher::HostInbox::instance());
    runtime_.removeSystem(input_.get());
    runtime_.removeSystem(render_.get());
}

bool EngineSystems::quitRequested() const { return render_->quitRequested(); }

bool EngineSystems::hasWindow() const { return render_->window() != nullptr; }

bool EngineSystems::saveScreenshot(const std::string& path) const { return render_->saveScreenshot(path); }
