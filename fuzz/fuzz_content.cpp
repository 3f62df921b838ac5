// Any bytes as a scene file of the shipped content: compiled and built
// without hooks, never crashing, hanging or growing without bound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/data/Content.h"

namespace {

engine::Content& content() {
    static engine::Content* shipped = [] {
        engine::Log::setEcho(false);
        auto* c = new engine::Content(SD_SOURCE_DIR "/content");
        std::string error;
        if (!c->loadProject(error)) __builtin_trap();
        c->makeCurrent();
        return c;
    }();
    return *shipped;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Content& c = content();
    engine::Runtime scratch;
    std::string error;
    c.checkSceneText(scratch, std::string_view(reinterpret_cast<const char*>(data), size), "Fuzz.json", error);
    scratch.destroyAll();
    return 0;
}
