#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.h"

namespace engine {

// A call from the host into the game: a named operation of the components
// on a named object, with one text.
struct HostMessage {
    std::string objectName;
    std::string method;
    std::string argument;
};

// The host's calls into the game. The host may post from any thread; the
// messages are delivered on the main thread, at the start of each frame
// (add the inbox to the runtime with Runtime::addSystem).
class HostInbox final : public FrameSystem {
public:
    static HostInbox& instance();

    void post(HostMessage message);
    // Delivers what was posted before this call, in order. A message whose
    // object or operation is missing is an error line.
    void deliver();
    void beginFrame() override { deliver(); }

private:
    std::mutex mutex_;
    std::vector<HostMessage> pending_;
};

}  // namespace engine
