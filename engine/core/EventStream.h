#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/core/FieldValue.h"

namespace engine {

// The machine-readable record of a run (--events): one JSON object per
// line with the game time "t", the frame number "frame", a "type" and the
// event's own fields. Writing costs nothing while no stream is open.
class EventStream {
public:
    // Opens a file, or standard output for "-". False when it cannot.
    static bool open(const std::string& target);
    static void close();
    static bool isOpen();
    // fields: a record of the event's own values.
    static void emit(std::string_view type, const FieldValue& fields = {});
};

}  // namespace engine
