// Any bytes as an --input timeline: loaded and fed to the shipped bindings.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/InputTimeline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and kept for the whole process, so bindings load once and a later
    // input starts from whatever state earlier ones left.
    static engine::InputSystem& input = *[] {
        engine::Log::setEcho(false);
        auto* system = new engine::InputSystem();
        system->loadBindings(SD_SOURCE_DIR "/content");
        return system;
    }();
    engine::InputTimeline timeline(input);
    timeline.loadText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.jsonl");
    // One huge time stands in for stepping through the timeline frame by frame.
    timeline.advance(1e12);
    input.beginFrame();
    return 0;
}
