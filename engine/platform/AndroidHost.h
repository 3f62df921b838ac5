#pragma once
#ifdef __ANDROID__
#include <string_view>

#include "engine/platform/HostBridge.h"

namespace engine {

// The host activity on Android, reached through JNI: SDL's activity object,
// a method looked up by name, called with no argument or with three texts.
// Every failure (no activity, no such method, a Java exception) is
// swallowed; the local references are released after each call. The Java
// side answers through the native method
//   org.stickduel.publisher.HostInbox.post(String object, String method, String argument).
class AndroidHost final : public HostBridge {
public:
    void call(std::string_view method) override;
    void call(std::string_view method, std::string_view objectName, std::string_view replyMethod,
              std::string_view testValue) override;
};

}  // namespace engine
#endif
