/*
 * Queues input from SDL, on-screen controls, direct setters and a timeline, then applies it to
 * device state and named actions at frame start. Feeding methods only append to pending_;
 * beginFrame stamps a new frame number, lets the timeline add its due entries and applies the
 * queue in order, refreshing the actions after each entry. Loading bindings is separate: parsed
 * text, or the built-in text when that fails, reconfigures the actions in place. Readers compare
 * stored state with the current frame number, so they see the result of the last beginFrame.
 */
#include "engine/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/BindingName.h"
#include "engine/input/DefaultBindings.h"
#include "engine/input/InputConfig.h"
#include "engine/input/InputTimeline.h"
#include "engine/input/TouchMode.h"
#include "engine/platform/FileReader.h"

namespace engine {
namespace {
// The system most recently built with the public constructor; the idle one never registers here.
InputSystem* gCurrent = nullptr;
}

InputSystem::InputSystem() : InputSystem(Idle{}) { gCurrent = this; }

// Shared by the live and idle systems. It leaves gCurrent alone, so building the idle fallback
// inside current() cannot make it the current system.
InputSystem::InputSystem(Idle) {
    pending_.reserve(64);
    applyDefaults();
}

// Clears the pointer only if it still names this system, so destroying an older system leaves a
// newer one current.
InputSystem::~InputSystem() {
    if (gCurrent == this) gCurrent = nullptr;
}

InputSystem& InputSystem::current() {
    if (gCurrent) return *gCurrent;
    static InputSystem idle{Idle{}};
    return idle;
}

// ---- bindings ----

bool InputSystem::loadBindings(const std::string& contentDir) {
    const std::string path = contentDir + "/input.json";
    std::string text;
    std::string problem;
    if (!FileReader::readText(path, text, problem)) {
        Log::error(path + ": cannot be read; using the built-in input bindings");
        applyDefaults();
        return false;
    }
    return loadBindingsText(text, path);
}

// A failed parse replaces whatever bindings were active with the built-in ones; it does not keep
// the earlier configuration.
bool InputSystem::loadBindingsText(std::string_view text, std::string_view source) {
    std::string error;
    auto config = InputConfig::parse(text, error);
    if (!config) {
        Log::error(std::string(source) + ": " + error + "; using the built-in input bindings");
        applyDefaults();
        return false;
    }
    apply(*config);
    return true;
}

void InputSystem::applyDefaults() {
    std::string error;
    auto config = InputConfig::parse(kDefaultBindings, error);
    if (!config) {
        Log::error("built-in input bindings: " + error);
        return;
    }
    apply(*config);
}

// Existing actions are emptied rather than erased, because callers may hold pointers from action()
// and queued Action entries hold positions in actions_. An action absent from the new
// configuration therefore stays, with no bindings.
void InputSystem::apply(const InputConfig& config) {
    deadzone_ = config.deadzone;
    for (auto& a : actions_) a->configure(a->type(), {});
    for (const auto& entry : config.actions) {
        for (int p = 1; p <= kPlayers; ++p) {
            std::vector<InputBinding> bindings = entry.bindings[size_t(p - 1)];
            for (InputBinding& b : bindings) {
                for (ControlRef& c : b.controls) {
                    // A virtual index from the parser counts within the configuration's own name
                    // list. It is translated by name to the device table, which may already hold
                    // other names: index 0 in the file can become 3 here.
                    if (c.source == ControlRef::Source::Virtual)
                        c.index = devices_.virtualIndex(p, config.virtualNames[size_t(p - 1)][c.index]);
                }
            }
            actionFor(p, entry.name).configure(entry.type, std::move(bindings));
        }
    }
    // Brings the actions in line with the current device state under the new bindings, without
    // waiting for the next queued entry.
    refreshActions();
}

// Actions are held through unique_ptr, so growing the vector does not move those already handed
// out.
InputAction& InputSystem::actionFor(int player, const std::string& name) {
    if (InputAction* a = action(player, name)) return *a;
    actions_.push_back(std::make_unique<InputAction>(name, player, frame_));
    return *actions_.back();
}

// ---- feeding ----

void InputSystem::handleEvent(const SDL_Event& e) {
    using K = Pending::Kind;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so holding a key queues one press and not a stream of them.
            if (!e.key.repeat)
                pending_.push_back({K::Key, 0, int(e.key.keysym.scancode), {e.type == SDL_KEYDOWN ? 1.0f : 0.0f, 0}});
            break;
        case SDL_CONTROLLERAXISMOTION:
            // The raw axis value travels as a float and is cast back to 16 bits when applied; a
            // float holds every such integer exactly.
            pending_.push_back({K::PadAxis, int(e.caxis.which), int(e.caxis.axis), {float(e.caxis.value), 0}});
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            pending_.push_back({K::PadButton,
                                int(e.cbutton.which),
                                int(e.cbutton.button),
                                {e.cbutton.state == SDL_PRESSED ? 1.0f : 0.0f, 0}});
            break;
        // SDL gives a device index when a controller is added but an instance id when one is
        // removed, so the device field means different things in these two entries.
        case SDL_CONTROLLERDEVICEADDED: pending_.push_back({K::PadAdded, int(e.cdevice.which), 0, {}}); break;
        case SDL_CONTROLLERDEVICEREMOVED: pending_.push_back({K::PadRemoved, int(e.cdevice.which), 0, {}}); break;
        case SDL_WINDOWEVENT:
            // Keys released while the window is away never report their up.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pending_.push_back({K::FocusLost, 0, 0, {}});
            break;
        default: break;
    }
}

void InputSystem::setVirtualControl(int player, std::string_view name, Vec2 value) {
    if (!validPlayer(player)) {
        reportOnce("no player " + std::to_string(player) + " for on-screen control '" + std::string(name) + "'");
        return;
    }
    // The name is registered immediately, while its value waits in the queue. A reader can thus
    // find the control before its first value is applied.
    pending_.push_back({Pending::Kind::Virtual, player, devices_.virtualIndex(player, name), value});
}

void InputSystem::setVirtualButton(int player, std::string_view name, bool down) {
    setVirtualControl(player, name, {down ? 1.0f : 0.0f, 0});
}

// Queues the action's position instead of its name. That position stays valid until the entry is
// applied because actions_ only grows.
void InputSystem::setActionValue(int player, std::string_view name, Vec2 value) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i]->player() == player && actions_[i]->name() == name) {
            pending_.push_back({Pending::Kind::Action, player, int(i), value});
            return;
        }
    }
    reportOnce("no input action '" + std::string(name) + "' for player " + std::to_string(player));
}

void InputSystem::setKey(Key key, bool down) {
    // An invalid key is dropped here, since applying the entry indexes the key array by its code.
    if (key.valid()) pending_.push_back({Pending::Kind::Key, 0, key.code, {down ? 1.0f : 0.0f, 0}});
}

// ---- the frame ----

void InputSystem::beginFrame() {
    // The number advances before any input is applied, so changes made below are stamped with the
    // frame that readers will ask about.
    ++frame_;
    listeners_.purge();
    // Runs before the queue length is taken, so entries due now are applied in this same frame.
    if (timeline_) timeline_->advance(Time::unscaledTime());
    // Listeners may queue more input; that waits for the next frame (and
    // may move the queue, hence the copy of each entry).
    const size_t n = pending_.size();
    for (size_t i = 0; i < n; ++i) applyPending(Pending(pending_[i]));
    // Removes just the entries applied above. With three queued at the start and one added by a
    // listener, n is 3 and the fourth moves to the front for the next frame.
    pending_.erase(pending_.begin(), pending_.begin() + std::ptrdiff_t(n));
}

void InputSystem::applyPending(const Pending& p) {
    using K = Pending::Kind;
    switch (p.kind) {
        case K::Key:
            devices_.key(Key{p.code}).set(p.value, frame_);
            if (p.value.x > 0) TouchMode::keyOrPadUsed(Time::realtimeSinceStartup());
            break;
        case K::PadAxis:
            // playerOf yields 0 for a pad that belongs to no player, and its input is then
            // ignored.
            if (int player = pads_.playerOf(p.device))
                devices_.pad(player).applyAxis(p.code, int16_t(p.value.x), frame_, deadzone_);
            break;
        case K::PadButton:
            if (int player = pads_.playerOf(p.device)) {
                devices_.pad(player).applyButton(p.code, p.value.x > 0, frame_);
                TouchMode::keyOrPadUsed(Time::realtimeSinceStartup());
            }
            break;
        case K::PadAdded: pads_.open(p.device); break;
        case K::PadRemoved:
            // Releases whatever the unplugged pad still held, as no further events will arrive to
            // do so.
            if (int player = pads_.close(p.device)) devices_.pad(player).releaseAll(frame_);
            break;
        case K::Virtual: devices_.virtualControl(p.device, uint16_t(p.code)).set(p.value, frame_); break;
        case K::Action: actions_[size_t(p.code)]->setDirectValue(p.value); break;
        case K::FocusLost: devices_.releaseKeys(frame_); break;
    }
    // Refreshing after each entry, not once per frame, lets a press and release queued together
    // both reach the actions: they see 1, then 0.
    refreshActions();
}

void InputSystem::refreshActions() {
    for (auto& a : actions_) a->refresh(devices_);
}

// ---- reading ----

std::vector<std::string> InputSystem::bindingNames(int player, std::string_view name) const {
    std::vector<std::string> names;
    if (const InputAction* a = action(player, name)) {
        for (const InputBinding& b : a->bindings()) names.push_back(describeBinding(b, devices_, player));
    }
    return names;
}

InputAction* InputSystem::action(int player, std::string_view name) const {
    for (const auto& a : actions_) {
        if (a->player() == player && a->name() == name) return a.get();
    }
    return nullptr;
}

ControlReading InputSystem::key(Key k) const { return k.valid() ? devices_.key(k).read(frame_) : ControlReading{}; }

// An unknown name is reported once and then reads as an invalid key, which gives an empty reading.
ControlReading InputSystem::key(std::string_view name) const {
    Key k = Key::named(name);
    if (!k.valid()) reportOnce("no key named '" + std::string(name) + "'");
    return key(k);
}

bool InputSystem::hasGamepad(int player) const { return pads_.has(player); }

ControlReading InputSystem::pad(int player, GamepadControl control) const {
    if (!validPlayer(player) || control == GamepadControl::Count) return {};
    return devices_.pad(player).control(control).read(frame_);
}

// Looks the name up without adding it, so polling an unknown control leaves the device table
// unchanged and returns an empty reading.
ControlReading InputSystem::virtualControl(int player, std::string_view name) const {
    int index = validPlayer(player) ? devices_.findVirtual(player, name) : -1;
    if (index < 0) return {};
    return devices_.virtualControl(player, uint16_t(index)).read(frame_);
}

// ---- listeners ----

InputSystem::ListenerId InputSystem::listen(int player, std::string_view name, Component& owner, Listener fn,
                                            Component* gate) {
    InputAction* a = action(player, name);
    if (!a) {
        Log::error("cannot listen to input action '" + std::string(name) + "' of player " + std::to_string(player) +
                   ": no such action");
        // 0 stands in for a listener id when nothing was registered.
        return 0;
    }
    return listeners_.add(*a, owner, std::move(fn), gate);
}

// Game code may ask for the same missing name every frame, so each distinct message is logged
// once. The list is mutable because const readers report too.
void InputSystem::reportOnce(const std::string& problem) const {
    if (std::find(reported_.begin(), reported_.end(), problem) != reported_.end()) return;
    reported_.push_back(problem);
    Log::error(problem);
}

}  // namespace engine
