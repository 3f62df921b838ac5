// Any bytes as the region look-up's answer body, and its city as logged.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/JsonRead.h"
#include "game/publisher/AddressResponseBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string problem;
    const auto answer = AddressResponseBody::fromJson(std::string(reinterpret_cast<const char*>(data), size), problem);
    if (!answer) return 0;
    const std::string line = engine::escapedForLog(answer->data.city);
    for (char c : line) {
        // A logged city never breaks or colours the line.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) __builtin_trap();
    }
    return 0;
}
